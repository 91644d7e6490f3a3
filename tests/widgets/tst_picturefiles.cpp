// Reading the picture files: every file the game ships reads as Qt's own BMP
// reader reads it; each of the game's pictures written as a BMP file of every
// kind, and as a JPEG, GIF and PNG file, reads whole and is an error when cut
// short anywhere; and a bad file gets a message that says what is wrong with
// it, naming it.

#include "tests/support/bmpwriter.h"
#include "tests/support/gamepictures.h"
#include "tests/support/otherkinds.h"
#include "widgets/picturefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(bmpwriter::Variant)
Q_DECLARE_METATYPE(otherkinds::Kind)

class PictureFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeQt_data();
    void readsLikeQt();
    void damagedFilesAreErrors_data();
    void damagedFilesAreErrors();
    void everyKindReadsWhole_data();
    void everyKindReadsWhole();
    void everyKindCutShortIsIncomplete_data();
    void everyKindCutShortIsIncomplete();
    void otherKindsReadWhole_data();
    void otherKindsReadWhole();
    void otherKindsCutShortAreIncomplete_data();
    void otherKindsCutShortAreIncomplete();
    void messagesSayWhatIsWrong_data();
    void messagesSayWhatIsWrong();

private:
    const bmpwriter::File &fileOf(const QString &picture, bmpwriter::Variant variant);
    const otherkinds::File &fileOf(const QString &picture, otherkinds::Kind kind);
    QString written(const QByteArray &bytes);

    QHash<QString, bmpwriter::File> files;
    QHash<QString, otherkinds::File> otherFiles;
    QTemporaryDir folder;
};

const bmpwriter::File &PictureFilesTest::fileOf(const QString &picture, bmpwriter::Variant variant)
{
    const QString key = picture + "/" + bmpwriter::nameOf(variant);
    auto found = files.find(key);
    if (found == files.end())
        found = files.insert(key, bmpwriter::write(gamepictures::read(picture), variant));
    return *found;
}

const otherkinds::File &PictureFilesTest::fileOf(const QString &picture, otherkinds::Kind kind)
{
    const QString key = picture + "/" + otherkinds::nameOf(kind);
    auto found = otherFiles.find(key);
    if (found == otherFiles.end())
        found = otherFiles.insert(key, otherkinds::write(gamepictures::read(picture), kind));
    return *found;
}

// Writes bytes as the folder's picture.bmp and returns its name as the game gives it.
QString PictureFilesTest::written(const QByteArray &bytes)
{
    QFile file(folder.filePath("picture.bmp"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return "\\picture.bmp";
}

void PictureFilesTest::readsLikeQt_data()
{
    QTest::addColumn<QString>("name");
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QString &name : bin.entryList({"*.bmp"}, QDir::Files))
        QTest::newRow(qPrintable(name)) << name;
}

void PictureFilesTest::readsLikeQt()
{
    QFETCH(QString, name);
    const QString folder = QCoreApplication::applicationDirPath();
    QString error;
    const QImage image = picturefiles::read(folder, "\\" + name, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    const QImage expected = QImageReader(QDir(folder).filePath(name)).read();
    QCOMPARE(image.size(), expected.size());
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

void PictureFilesTest::damagedFilesAreErrors_data()
{
    QTest::addColumn<int>("keep");  // bytes of a real file kept
    QTest::newRow("empty") << 0;
    QTest::newRow("header only") << 54;
    QTest::newRow("cut short") << 5000;
}

void PictureFilesTest::damagedFilesAreErrors()
{
    QFETCH(int, keep);
    QFile real(QDir(QCoreApplication::applicationDirPath()).filePath("sonda1.bmp"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QTemporaryDir folder;
    QFile damaged(folder.filePath("sonda1.bmp"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(real.read(keep));
    damaged.close();

    QString error;
    const QImage image = picturefiles::read(folder.path(), "\\sonda1.bmp", &error);
    QVERIFY(image.isNull());
    QCOMPARE(error, QString("La imagen %1 está incompleta").arg(folder.filePath("sonda1.bmp")));
}

// Each of the game's pictures in each kind of BMP file, whole: it reads as the
// picture the file holds, and as Qt's own reader reads the same file. Qt 6.4
// widens the 5- and 6-bit fields of 16-bit files by shifting alone (white reads
// as f8f8f8, where the reader repeats the bits and keeps it white), and leaves
// the pixels an RLE move across rows passes over as its buffer held them
// (the reader gives them colour 0), so those are checked against the picture only.
void PictureFilesTest::everyKindReadsWhole_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bmpwriter::Variant>("variant");
    for (const QString &picture : gamepictures::fileNames) {
        for (bmpwriter::Variant variant : bmpwriter::variants()) {
            const QString row = picture + " as " + bmpwriter::nameOf(variant);
            QTest::newRow(qPrintable(row)) << picture << variant;
        }
    }
}

void PictureFilesTest::everyKindReadsWhole()
{
    QFETCH(QString, picture);
    QFETCH(bmpwriter::Variant, variant);
    const bmpwriter::File &file = fileOf(picture, variant);
    QString error;
    const QImage image = picturefiles::read(folder.path(), written(file.bytes), &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
             file.expected.convertToFormat(QImage::Format_ARGB32));
    const QList<bmpwriter::Variant> otherwiseByQt = {bmpwriter::Variant::Rgb16,
        bmpwriter::Variant::BitFields16, bmpwriter::Variant::V5TopDown16,
        bmpwriter::Variant::V4BitFields16, bmpwriter::Variant::Rle8Moves};
    if (otherwiseByQt.contains(variant))
        return;
    const QImage byQt = QImageReader(folder.filePath("picture.bmp")).read();
    QCOMPARE(byQt.convertToFormat(QImage::Format_ARGB32),
             file.expected.convertToFormat(QImage::Format_ARGB32));
}

// The same files cut short: empty, at 54 bytes, where the pixels begin, in the
// middle of the pixels and a few bytes short of whole (inside the last row, or
// inside the end of an RLE stream).
void PictureFilesTest::everyKindCutShortIsIncomplete_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bmpwriter::Variant>("variant");
    QTest::addColumn<int>("keep");
    for (const QString &picture : gamepictures::fileNames) {
        for (bmpwriter::Variant variant : bmpwriter::variants()) {
            const bmpwriter::File &file = fileOf(picture, variant);
            const int size = int(file.bytes.size());
            const int pixelsAt = int(file.pixelsAt);
            const QList<QPair<int, QString>> cuts = {
                {0, "empty"},
                {54, "cut at 54 bytes"},
                {pixelsAt, QString("cut where the pixels begin (%1 bytes)").arg(pixelsAt)},
                {(pixelsAt + size) / 2, "cut in the middle of the pixels"},
                {size - 3, "3 bytes short"},
                {size - 2, "2 bytes short"},
                {size - 1, "1 byte short"},
            };
            QList<int> kept;
            for (const auto &[keep, how] : cuts) {
                if (kept.contains(keep))
                    continue;
                kept.append(keep);
                const QString row = picture + " as " + bmpwriter::nameOf(variant) + ", " + how;
                QTest::newRow(qPrintable(row)) << picture << variant << keep;
            }
        }
    }
}

void PictureFilesTest::everyKindCutShortIsIncomplete()
{
    QFETCH(QString, picture);
    QFETCH(bmpwriter::Variant, variant);
    QFETCH(int, keep);
    const bmpwriter::File &file = fileOf(picture, variant);
    QString error;
    const QImage image = picturefiles::read(folder.path(), written(file.bytes.left(keep)), &error);
    QVERIFY(image.isNull());
    QCOMPARE(error, QString("La imagen %1 está incompleta").arg(folder.filePath("picture.bmp")));
}

// Each of the game's pictures as a file of another kind, named as a BMP file
// as the game names them all: it reads as Qt's reader reads it, and as the
// picture itself where the kind keeps every pixel.
void PictureFilesTest::otherKindsReadWhole_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<otherkinds::Kind>("kind");
    for (const QString &picture : gamepictures::fileNames) {
        for (otherkinds::Kind kind : otherkinds::kinds()) {
            const QString row = picture + " as " + otherkinds::nameOf(kind);
            QTest::newRow(qPrintable(row)) << picture << kind;
        }
    }
}

void PictureFilesTest::otherKindsReadWhole()
{
    QFETCH(QString, picture);
    QFETCH(otherkinds::Kind, kind);
    const otherkinds::File &file = fileOf(picture, kind);
    QString error;
    const QImage image = picturefiles::read(folder.path(), written(file.bytes), &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    const QImage byQt = QImageReader(folder.filePath("picture.bmp")).read();
    QVERIFY(!byQt.isNull());
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), byQt.convertToFormat(QImage::Format_RGB32));
    if (!file.expected.isNull())
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), file.expected);
}

// The same files cut short in their header, tables, image data and end.
void PictureFilesTest::otherKindsCutShortAreIncomplete_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<otherkinds::Kind>("kind");
    QTest::addColumn<int>("keep");
    for (const QString &picture : gamepictures::fileNames) {
        for (otherkinds::Kind kind : otherkinds::kinds()) {
            for (const otherkinds::Cut &cut : fileOf(picture, kind).cuts) {
                const QString row = picture + " as " + otherkinds::nameOf(kind) + ", " + cut.where;
                QTest::newRow(qPrintable(row)) << picture << kind << int(cut.keep);
            }
        }
    }
}

void PictureFilesTest::otherKindsCutShortAreIncomplete()
{
    QFETCH(QString, picture);
    QFETCH(otherkinds::Kind, kind);
    QFETCH(int, keep);
    const otherkinds::File &file = fileOf(picture, kind);
    QString error;
    const QImage image = picturefiles::read(folder.path(), written(file.bytes.left(keep)), &error);
    QVERIFY(image.isNull());
    QCOMPARE(error, QString("La imagen %1 está incompleta").arg(folder.filePath("picture.bmp")));
}

void PictureFilesTest::messagesSayWhatIsWrong_data()
{
    QTest::addColumn<QString>("kind");     // what lies where sonda1.bmp should be
    QTest::addColumn<QString>("message");  // %1 is the file's path
    const QString missing = "No se encuentra el archivo de imagen %1";
    const QString notAFile = "%1 no es un archivo de imagen";
    const QString invalid = "El archivo %1 no es una imagen válida";
    QTest::newRow("missing file: not found") << "nothing" << missing;
    QTest::newRow("link to a missing file: not found") << "dangling link" << missing;
    QTest::newRow("folder in its place: not a picture file") << "folder" << notAFile;
    QTest::newRow("FIFO in its place: not a picture file, without waiting") << "fifo" << notAFile;
    QTest::newRow("link to /dev/zero: not a picture file") << "device" << notAFile;
    QTest::newRow("file without read permission: cannot be read")
        << "unreadable" << "No se puede leer el archivo de imagen %1";
    QTest::newRow("picture cut short: incomplete") << "cut short" << "La imagen %1 está incompleta";
    QTest::newRow("text file: not a valid picture") << "text" << invalid;
    QTest::newRow("PPM file cut short, refused by its reader: incomplete")
        << "ppm cut short" << "La imagen %1 está incompleta";
    QTest::newRow("XBM file without the end of its array: incomplete")
        << "xbm cut short" << "La imagen %1 está incompleta";
    QTest::newRow("XPM file without the end of its array: incomplete")
        << "xpm cut short" << "La imagen %1 está incompleta";
    QTest::newRow("BMP header of an unknown size: not a valid picture") << "header size 41" << invalid;
    QTest::newRow("BMP of 7 bits a pixel: not a valid picture") << "7 bits" << invalid;
}

void PictureFilesTest::messagesSayWhatIsWrong()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    if (kind == "unreadable" && geteuid() == 0)
        QSKIP("root reads a file without read permission");

    QFile real(QDir(QCoreApplication::applicationDirPath()).filePath("sonda1.bmp"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QByteArray bytes = real.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath("sonda1.bmp");
    auto writeFile = [&path](const QByteArray &content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    if (kind == "dangling link") {
        QVERIFY(QFile::link(dir.filePath("gone.bmp"), path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("sonda1.bmp"));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "unreadable") {
        QVERIFY(writeFile(bytes));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == "cut short") {
        QVERIFY(writeFile(bytes.left(bytes.size() - 3)));
    } else if (kind == "text") {
        QVERIFY(writeFile("Esto no es una imagen.\n"));
    } else if (kind.endsWith(" cut short")) {
        QByteArray other;
        QBuffer buffer(&other);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(QImageWriter(&buffer, kind.section(' ', 0, 0).toLatin1()).write(gamepictures::read("sonda1.bmp")));
        // The XBM and XPM files lose only the brace that closes their array and what follows.
        QVERIFY(writeFile(other.left(kind == "ppm cut short" ? other.size() / 2 : other.lastIndexOf('}'))));
    } else if (kind == "header size 41") {
        bytes[14] = 41;
        QVERIFY(writeFile(bytes));
    } else if (kind == "7 bits") {
        bytes[28] = 7;
        QVERIFY(writeFile(bytes));
    }

    QString error;
    const QImage image = picturefiles::read(dir.path(), "\\sonda1.bmp", &error);
    QVERIFY(image.isNull());
    QCOMPARE(error, message.arg(path));
}

QTEST_GUILESS_MAIN(PictureFilesTest)
#include "tst_picturefiles.moc"
