// A picture missing from those compiled into the program stops it with a
// message that names the picture, in every kind of build, rather than reading
// pixels from nowhere.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

class MissingArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void stopsNamingThePicture_data();
    void stopsNamingThePicture();
};

void MissingArtworkTest::stopsNamingThePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("the landscape") << "landscape";
    QTest::newRow("the exit window's lander") << "exitlander";
}

void MissingArtworkTest::stopsNamingThePicture()
{
    QFETCH(QString, picture);
    QProcess child;
    child.start(QDir(QCoreApplication::applicationDirPath()).filePath("withoutpictures"),
                {picture});
    QVERIFY(child.waitForFinished(30000));
    const QString printed = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
             qPrintable(child.readAllStandardOutput()));
    QVERIFY2(printed.contains("\"" + picture + "\" is not compiled into the program"),
             qPrintable(printed));
}

QTEST_GUILESS_MAIN(MissingArtworkTest)
#include "tst_missingartwork.moc"
