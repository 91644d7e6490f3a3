// A copy of the program's folder that lacks a picture file, or holds one that
// is not a picture: loading the main window stops the program with a message
// that names the file, and a non-zero exit status.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
    QTest::addColumn<bool>("broken");  // present but not a picture
    QTest::addColumn<int>("status");

    QTest::newRow("nothing missing") << "" << false << 0;
    QTest::newRow("landscape missing") << "fondovorun.bmp" << false << 1;
    QTest::newRow("probe missing") << "sonda1.bmp" << false << 1;
    QTest::newRow("landscape broken") << "fondovorun.bmp" << true << 1;
    QTest::newRow("probe empty") << "sonda1.bmp" << true << 1;
}

void MissingPictureTest::stopsNamingTheFile()
{
    QFETCH(QString, file);
    QFETCH(bool, broken);
    QFETCH(int, status);

    // The program folder: the loader and every picture file beside it.
    const QDir bin(QCoreApplication::applicationDirPath());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(bin.filePath("pictureloader"), folder.filePath("pictureloader")));
    const QStringList pictures = bin.entryList({"*.bmp"}, QDir::Files);
    QCOMPARE(pictures.size(), 13);
    for (const QString &picture : pictures) {
        if (picture == file && !broken)
            continue;
        if (picture == file) {
            QFile out(folder.filePath(picture));
            QVERIFY(out.open(QIODevice::WriteOnly));
            if (QTest::currentDataTag() == QByteArray("landscape broken"))
                out.write("BM this is not a picture");
            continue;
        }
        QVERIFY(QFile::copy(bin.filePath(picture), folder.filePath(picture)));
    }

    QProcess loader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    loader.setProcessEnvironment(env);
    loader.setWorkingDirectory(QDir::tempPath());  // not the program's folder
    loader.start(folder.filePath("pictureloader"), {});
    QVERIFY(loader.waitForFinished(60000));
    const QString out = QString::fromUtf8(loader.readAllStandardOutput());
    const QString err = QString::fromUtf8(loader.readAllStandardError());
    QCOMPARE(loader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(loader.exitCode(), status);
    if (status == 0) {
        QVERIFY2(out.contains("loaded"), qPrintable(out + err));
        QVERIFY2(!out.contains("message box"), qPrintable(out));
        return;
    }
    QVERIFY2(!out.contains("loaded"), qPrintable(out));
    const QString path = QDir(folder.path()).filePath(file);
    QVERIFY2(out.contains("message box: ") && out.contains(path), qPrintable(out));
    QVERIFY2(err.contains(path), qPrintable(err));
}

QTEST_GUILESS_MAIN(MissingPictureTest)
#include "tst_missingpicture.moc"
