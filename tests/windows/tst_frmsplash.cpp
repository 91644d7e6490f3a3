#include "tests/support/windowtesting.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"
#include "windows/frmsplash.h"

#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// The splash: what closes it, what does not, and how it looks.
class FrmSplashTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fonts::install(); }

    // A key that produces a character closes it; arrows, function keys and
    // modifiers alone do not.
    void keys_data();
    void keys();
    // A click on the photograph closes it; a click on one of its texts does not.
    void clicks_data();
    void clicks();
    // However it is asked to close, the main window is asked for once.
    void unloadedOnce();
    // Frameless, out of the task bar, without an icon, centred, its texts whole
    // within their boxes.
    void layout();
};

void FrmSplashTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");

    QTest::newRow("space closes") << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("enter closes") << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("keypad enter closes") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("escape closes") << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("a letter closes") << int(Qt::Key_Q) << 0 << true;
    QTest::newRow("a capital letter closes") << int(Qt::Key_Q) << int(Qt::ShiftModifier) << true;
    QTest::newRow("a digit closes") << int(Qt::Key_7) << 0 << true;
    QTest::newRow("tab closes") << int(Qt::Key_Tab) << 0 << true;
    QTest::newRow("backspace closes") << int(Qt::Key_Backspace) << 0 << true;
    QTest::newRow("left arrow stays") << int(Qt::Key_Left) << 0 << false;
    QTest::newRow("down arrow stays") << int(Qt::Key_Down) << 0 << false;
    QTest::newRow("F1 stays") << int(Qt::Key_F1) << 0 << false;
    QTest::newRow("F12 stays") << int(Qt::Key_F12) << 0 << false;
    QTest::newRow("shift alone stays") << int(Qt::Key_Shift) << 0 << false;
    QTest::newRow("control alone stays") << int(Qt::Key_Control) << 0 << false;
    QTest::newRow("home stays") << int(Qt::Key_Home) << 0 << false;
}

void FrmSplashTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    frmSplash splash;
    QSignalSpy unloaded(&splash, &frmSplash::unloaded);
    splash.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    // Through the window, as the platform delivers keys, so a control that
    // took the focus would be caught swallowing them.
    QTest::keyClick(splash.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(splash.isVisible(), !closes);
    QCOMPARE(unloaded.count(), closes ? 1 : 0);
}

void FrmSplashTest::clicks_data()
{
    QTest::addColumn<QPoint>("where");  // in pixels within the window
    QTest::addColumn<bool>("closes");

    QTest::newRow("photograph, middle") << QPoint(245, 250) << true;
    QTest::newRow("photograph, beside the title") << QPoint(485, 20) << true;
    QTest::newRow("photograph, bottom left corner") << QPoint(1, 338) << true;
    QTest::newRow("title") << QPoint(245, 20) << false;
    QTest::newRow("subtitle") << QPoint(245, 57) << false;
    QTest::newRow("credit") << QPoint(200, 82) << false;
}

void FrmSplashTest::clicks()
{
    QFETCH(QPoint, where);
    QFETCH(bool, closes);

    frmSplash splash;
    QSignalSpy unloaded(&splash, &frmSplash::unloaded);
    splash.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QTest::mouseClick(splash.windowHandle(), Qt::LeftButton, {}, where);

    QCOMPARE(splash.isVisible(), !closes);
    QCOMPARE(unloaded.count(), closes ? 1 : 0);
}

void FrmSplashTest::unloadedOnce()
{
    frmSplash splash;
    QSignalSpy unloaded(&splash, &frmSplash::unloaded);
    splash.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QTest::keyClick(splash.windowHandle(), Qt::Key_Space);
    QTest::mouseClick(splash.Image1, Qt::LeftButton, {}, QPoint(245, 250));
    splash.close();

    QCOMPARE(unloaded.count(), 1);
}

void FrmSplashTest::layout()
{
    // The program's icon, set before any window as the game does: the splash
    // does not take it.
    QPixmap icon(48, 48);
    icon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(icon));

    frmSplash splash;
    splash.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QCOMPARE(splash.windowType(), Qt::Tool);
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.windowIcon().isNull());
    QCOMPARE(splash.size(), QSize(492, 340));
    const QPoint centre = splash.screen()->geometry().center();
    QVERIFY((splash.geometry().center() - centre).manhattanLength() <= 1);

    // The photograph is a pixel short of the right edge and a pixel taller than the window.
    QCOMPARE(splash.Image1->geometry(), QRect(0, 0, 491, 341));
    QVERIFY(splash.Image1->hasScaledContents());
    QVERIFY(splash.Image1->pixmap().size() == QSize(576, 404));

    QCOMPARE(splash.Label1->text(), QStringLiteral("QUELVANTO"));
    QCOMPARE(splash.Label2->text(), QStringLiteral("Introducción a la Programación"));
    QCOMPARE(splash.Label3->text(), QStringLiteral("por Ulvesco"));
    QCOMPARE(fontDescription(splash.Label1->font()),
             fontDescription(fonts::gameFont(QStringLiteral("Impact"), 21.75, fonts::Italic)));
    QCOMPARE(fontDescription(splash.Label2->font()),
             fontDescription(fonts::gameFont(QStringLiteral("Arial"), 12, fonts::Bold)));
    QCOMPARE(fontDescription(splash.Label3->font()),
             fontDescription(fonts::gameFont(QStringLiteral("MS Sans Serif"), 8.25)));
    for (Label *label : {splash.Label1, splash.Label2, splash.Label3}) {
        QVERIFY2(textFits(label), qPrintable(label->text()));
        QVERIFY(!label->autoFillBackground());
    }
}

QTEST_MAIN(FrmSplashTest)
#include "tst_frmsplash.moc"
