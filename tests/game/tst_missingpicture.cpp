// A copy of the program's folder that lacks a picture file, or holds one that
// is not a whole picture: loading the main window stops the program with a
// message that names the file and says what is wrong with it, on standard
// error and in a message box, and exit status 1.

#include "tests/support/bmpwriter.h"
#include "tests/support/gamepictures.h"
#include "tests/support/otherkinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Runs the picture loader as a separate process in a temporary folder that holds a copy of it and
// of the pictures, with one picture left out or replaced. The data rows name that picture, what
// lies in its place, the exit status and the message; the test body builds the folder first, then
// starts the loader and compares its exit and both its outputs. Rows with status 0 are the
// counterpart: there the loader must report success and show no message box.
class MissingPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void stopsNamingTheFile_data();
    void stopsNamingTheFile();
};

void MissingPictureTest::stopsNamingTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");     // what lies in its place
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // %1 is the file's path

    const QString missing = "No se encuentra el archivo de imagen %1";
    const QString notAFile = "%1 no es un archivo de imagen";
    const QString incomplete = "La imagen %1 está incompleta";
    // An empty name matches no picture and an empty kind no branch below, so the folder is
    // complete in this row.
    QTest::newRow("nothing missing") << "" << "" << 0 << "";
    QTest::newRow("landscape missing") << "fondovorun.bmp" << "nothing" << 1 << missing;
    QTest::newRow("probe missing") << "sonda1.bmp" << "nothing" << 1 << missing;
    QTest::newRow("landscape broken")
        << "fondovorun.bmp" << "text" << 1 << "El archivo %1 no es una imagen válida";
    QTest::newRow("probe empty") << "sonda1.bmp" << "empty" << 1 << incomplete;
    QTest::newRow("probe 3 bytes short, inside its last row")
        << "sonda1.bmp" << "3 bytes short" << 1 << incomplete;
    QTest::newRow("probe as RLE8 loads") << "sonda1.bmp" << "RLE8" << 0 << "";
    QTest::newRow("probe as RLE8 without its end of bitmap")
        << "sonda1.bmp" << "RLE8 without end" << 1 << incomplete;
    QTest::newRow("landscape as a JPEG file loads") << "fondovorun.bmp" << "JPEG" << 0 << "";
    QTest::newRow("landscape as a JPEG file cut in half")
        << "fondovorun.bmp" << "JPEG cut in half" << 1 << incomplete;
    QTest::newRow("landscape a folder") << "fondovorun.bmp" << "folder" << 1 << notAFile;
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // loader that waited would run into the 60-second limit.
    QTest::newRow("probe a FIFO, read without waiting") << "sonda1.bmp" << "fifo" << 1 << notAFile;
    QTest::newRow("landscape without read permission")
        << "fondovorun.bmp" << "unreadable" << 1 << "No se puede leer el archivo de imagen %1";
}

void MissingPictureTest::stopsNamingTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, message);
    // The program folder: the loader and every picture file beside it.
    const QDir bin(QCoreApplication::applicationDirPath());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(bin.filePath("pictureloader"), folder.filePath("pictureloader")));
    const QStringList pictures = bin.entryList({"*.bmp"}, QDir::Files);
    // Fixes the number of pictures, so that a build folder lacking some of them fails here and not
    // as an error of the loader.
    QCOMPARE(pictures.size(), 13);
    for (const QString &picture : pictures) {
        // The place must stay free: QFile::copy does not overwrite, and mkdir and mkfifo fail on a
        // name that exists.
        if (picture != file)
            QVERIFY(QFile::copy(bin.filePath(picture), folder.filePath(picture)));
    }
    const QString path = QDir(folder.path()).filePath(file);
    QFile real(bin.filePath(file));
    // The file is closed as the lambda returns, so its bytes are written out before the loader
    // starts.
    auto writeFile = [&path](const QByteArray &bytes) {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    const QByteArray rle8 = file.isEmpty() ? QByteArray()
        : bmpwriter::write(gamepictures::read(file), bmpwriter::Variant::Rle8).bytes;
    if (kind == "text") {
        // Begins with the two letters of a bitmap file, but no usable header follows them.
        QVERIFY(writeFile("BM this is not a picture"));
    } else if (kind == "empty") {
        QVERIFY(writeFile(""));
    } else if (kind == "3 bytes short") {
        QVERIFY(real.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(real.read(real.size() - 3)));
    } else if (kind == "RLE8") {
        QVERIFY(writeFile(rle8));
    } else if (kind == "RLE8 without end") {
        // The last two bytes of the stream are its end of bitmap, 0 and 1, and nothing follows the
        // pixels in this kind of file.
        QVERIFY(writeFile(rle8.left(rle8.size() - 2)));
    } else if (kind.startsWith("JPEG")) {
        const QByteArray jpeg =
            otherkinds::write(gamepictures::read(file), otherkinds::Kind::Jpeg).bytes;
        QVERIFY(writeFile(kind == "JPEG" ? jpeg : jpeg.left(jpeg.size() / 2)));
    } else if (kind == "folder") {
        QVERIFY(QDir(folder.path()).mkdir(file));
    } else if (kind == "fifo") {
        // Mode 0600 lets the owner open it, so a refusal comes from the kind of file and not from
        // its permissions.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "unreadable") {
        QVERIFY(QFile::copy(real.fileName(), path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    QProcess loader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    loader.setProcessEnvironment(env);
    loader.setWorkingDirectory(QDir::tempPath());  // not the program's folder
    QString program = folder.filePath("pictureloader");
    QStringList arguments;
    if (kind == "unreadable" && geteuid() == 0) {
        // Root reads every file; without these two capabilities it reads as others do.
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("root reads a file without read permission, and setpriv is missing");
        // A program that root starts gets no capability outside the bounding set; the -- ends
        // setpriv's own options.
        arguments = {"--bounding-set=-dac_override,-dac_read_search", "--", program};
        program = setpriv;
    }
    loader.start(program, arguments);
    QVERIFY(loader.waitForFinished(60000));
    const QString out = QString::fromUtf8(loader.readAllStandardOutput());
    const QString err = QString::fromUtf8(loader.readAllStandardError());
    // The exit code has a meaning only after a normal exit, so this is compared first.
    QCOMPARE(loader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(loader.exitCode(), status);
    if (status == 0) {
        QVERIFY2(out.contains("loaded"), qPrintable(out + err));
        QVERIFY2(!out.contains("message box"), qPrintable(out));
        return;
    }
    QVERIFY2(!out.contains("loaded"), qPrintable(out));
    const QString said = message.arg(path);
    // The line break right after the text makes sure that nothing is added to the message.
    QVERIFY2(out.contains("message box: " + said + "\n"), qPrintable(out));
    QVERIFY2(err.contains("vorun: " + said + "\n"), qPrintable(err));
}

QTEST_GUILESS_MAIN(MissingPictureTest)
#include "tst_missingpicture.moc"
