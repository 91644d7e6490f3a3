// Reading the picture files: every file the game ships reads as Qt's own BMP
// reader reads it, and a damaged file is an error that names it.

#include "picturefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

// Checks picturefiles::read against the real pictures that lie beside the test program. Whole
// files are compared with what QImageReader makes of them; shortened copies of one picture,
// written to a temporary folder, must give a null image and an error holding the full path.
class PictureFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeQt_data();
    void readsLikeQt();
    void damagedFilesAreErrors_data();
    void damagedFilesAreErrors();
};

void PictureFilesTest::readsLikeQt_data()
{
    // The rows come from the folder itself, so a picture added there is tested without a change
    // here.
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
    // The two readers may choose different pixel formats, so both images are brought to RGB32
    // before their pixels are compared.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

void PictureFilesTest::damagedFilesAreErrors_data()
{
    QTest::addColumn<int>("keep");  // bytes of a real file kept
    QTest::newRow("empty") << 0;
    // 54 bytes are the 14-byte file header and a 40-byte info header, with no pixels after them.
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
    // Closing flushes the buffered bytes, so the reader finds them on the disk.
    damaged.close();

    QString error;
    const QImage image = picturefiles::read(folder.path(), "\\sonda1.bmp", &error);
    QVERIFY(image.isNull());
    QVERIFY2(error.contains(folder.filePath("sonda1.bmp")), qPrintable(error));
}

QTEST_GUILESS_MAIN(PictureFilesTest)
#include "tst_picturefiles.moc"
