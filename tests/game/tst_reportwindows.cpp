// The progress, failure and success windows: their layouts and icons, the
// progress bar's 100 ticks of 7 ms, the failure window that only its close box
// closes, and a fresh window on every call.

#include "game/frmejecucion.h"
#include "game/frmexito.h"
#include "game/frmmensaje.h"
#include "game/vorunwindow.h"
#include "tests/support/modalwatcher.h"
#include "widgets/label.h"

#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

// Opens the three windows on their own or through VorunWindow and checks them from inside their
// modal loops. Since showModal and Exito return only once the window has closed, each test that
// uses them first sets up a ModalWatcher or a single-shot timer, which looks at the open window,
// sends it input or closes it, and leaves what it saw in local variables for the checks that
// follow. The icon set in initTestCase is shared state: the layout rows compare against it.
class ReportWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layouts_data();
    void layouts();
    void progressBarFillsInOneHundredTicks();
    void progressTimerTicksEverySevenMilliseconds();
    void progressWindowClosesItselfAndTakesNoKeys();
    void failureWindowRefusesKeys_data();
    void failureWindowRefusesKeys();
    void successButtonIsFreshOnEveryCall();
    void successWindowClosesByItsCloseBox();
};

void ReportWindowsTest::initTestCase()
{
    // The program's icon, as the game sets it for every window that has one.
    QPixmap icon(48, 48);
    // A new pixmap has undefined contents until it is filled.
    icon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(icon));
}

void ReportWindowsTest::layouts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("place");   // client area on the screen, in pixels
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("programIcon");  // the program's icon, or none at all

    QTest::newRow("progress") << "frmejecucion" << QRect(106, 174, 312, 51) << "Form1" << false;
    QTest::newRow("failure") << "frmMensaje" << QRect(169, 164, 467, 223) << "Fallo en la misión"
                             << true;
    QTest::newRow("success") << "frmexito" << QRect(169, 164, 496, 282) << "Misión Completada!!!"
                             << true;
}

void ReportWindowsTest::layouts()
{
    QFETCH(QString, window);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(bool, programIcon);

    QWidget parent;
    // Records only that a branch ran: the window it points to is destroyed at the end of its
    // block, so it must not be used afterwards.
    QDialog *shown = nullptr;
    QRect seen;
    qint64 iconSeen = -1;
    ModalWatcher watcher([&](QWidget *modal) {
        seen = modal->geometry();
        iconSeen = modal->windowIcon().cacheKey();
        QCOMPARE(modal->windowIcon().isNull(), !programIcon);
        // The progress window refuses this close and goes on until its bar is full; the other two
        // end their showModal here.
        modal->close();
    });
    if (window == "frmejecucion") {
        frmejecucion w(&parent);
        QCOMPARE(w.windowTitle(), caption);
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.Label1->geometry(), QRect(20, 5, 211, 16));
        QCOMPARE(w.ProgressBar1->geometry(), QRect(20, 25, 281, 16));
        QCOMPARE(w.ProgressBar1->value(), 0);
        w.showModal();
        shown = &w;
    } else if (window == "frmMensaje") {
        frmMensaje w(&parent);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.Label2->text(), "ERROR!!");
        QCOMPARE(w.Label2->geometry(), QRect(15, 5, 221, 31));
        QCOMPARE(w.Label1->geometry(), QRect(15, 45, 221, 161));
        QVERIFY(w.Label1->wordWrap());
        // The mask leaves the vertical alignment out of the comparison.
        QCOMPARE(w.Label1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(w.Image1->geometry(), QRect(250, 5, 204, 205));
        // The hint joins the minimise and maximise flags, so neither of them may be set.
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        w.showModal();
        shown = &w;
    } else {
        frmexito w(&parent);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.Command1->text(), "Siguiente Misión ");
        QCOMPARE(w.Command1->geometry(), QRect(385, 255, 106, 21));
        QCOMPARE(w.Label1->geometry(), QRect(180, 10, 301, 41));
        QCOMPARE(w.Image1->geometry(), QRect(0, 0, 496, 281));
        w.showModal();
        shown = &w;
    }
    QVERIFY(shown);
    QCOMPARE(seen, place);
    // Copies of one icon share a cache key. Where programIcon is false the keys must differ.
    QCOMPARE(iconSeen == QApplication::windowIcon().cacheKey(), programIcon);
}

void ReportWindowsTest::progressBarFillsInOneHundredTicks()
{
    frmejecucion w;
    w.show();
    for (int tick = 1; tick <= 100; ++tick) {
        // Checked before each tick, so a window that closes ahead of the 100th tick fails here.
        QVERIFY(w.isVisible());
        // Called by hand with no event loop running, so no real timeout can come in between and
        // the test need not wait 700 ms.
        w.Timer1_Timer();
        QCOMPARE(w.contador, qint16(tick));
        QCOMPARE(w.ProgressBar1->value(), tick);
    }
    // The tick that fills the bar closes the window.
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    // A late tick after the close must leave the count at 100.
    w.Timer1_Timer();
    QCOMPARE(w.contador, qint16(100));
}

void ReportWindowsTest::progressTimerTicksEverySevenMilliseconds()
{
    frmejecucion w;
    bool runningWhileShown = false;
    int interval = 0;
    // Queued now but run by the event loop that showModal starts, when the window is already up.
    QTimer::singleShot(0, &w, [&] {
        runningWhileShown = w.isVisible() && w.Timer1.isActive();
        interval = w.Timer1.interval();
    });
    w.showModal();
    QVERIFY(runningWhileShown);
    QCOMPARE(interval, 7);
    QCOMPARE(w.Timer1.timerType(), Qt::PreciseTimer);
    QVERIFY(!w.Timer1.isActive());
}

void ReportWindowsTest::progressWindowClosesItselfAndTakesNoKeys()
{
    frmejecucion w;
    w.Label1->setText("Avanzando a la Derecha...");
    // Stays -1 if the dialog never reports that it has finished.
    int valueAtClose = -1;
    QObject::connect(&w, &QDialog::finished, [&] { valueAtClose = w.ProgressBar1->value(); });
    // About 50 / 7 = 7 ticks have passed by then, far from the 100 that close the window after
    // some 700 ms.
    QTimer::singleShot(50, &w, [&] {
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Return);
        w.close();  // a close request before the bar is full is refused
    });
    w.showModal();
    QCOMPARE(w.contador, qint16(100));
    QCOMPARE(valueAtClose, 100);
}

void ReportWindowsTest::failureWindowRefusesKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // Qt gives the keypad's Enter a key code of its own, so it needs its own row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void ReportWindowsTest::failureWindowRefusesKeys()
{
    QFETCH(int, key);
    frmMensaje w;
    bool stillOpen = false;
    QTimer::singleShot(0, &w, [&] {
        // A typed key goes to the widget that has the focus; the second click goes to the window
        // itself, so both ways in are tried.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w,
                        Qt::Key(key));
        QTest::keyClick(&w, Qt::Key(key));
        // Read before the close below, which hides the window.
        stillOpen = w.isVisible();
        w.close();  // the close box
    });
    w.showModal();
    QVERIFY(stillOpen);
}

void ReportWindowsTest::successButtonIsFreshOnEveryCall()
{
    VorunWindow game;
    QStringList seen;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *w = qobject_cast<frmexito *>(modal);
        QVERIFY(w);
        seen << w->Label1->text() + " | " + w->Command1->text();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    // Mission 5 between 4 and 1 shows that the button's text follows the number of each call:
    // Terminar for 5, and the usual text again for 1.
    game.Exito("Misión   4   Completada con Éxito!!!", 4);
    game.Exito("Misión   5   Completada con Éxito!!!", 5);
    game.Exito("Misión   1   Completada con Éxito!!!", 1);
    QCOMPARE(seen, (QStringList{"Misión   4   Completada con Éxito!!! | Siguiente Misión ",
                                "Misión   5   Completada con Éxito!!! | Terminar",
                                "Misión   1   Completada con Éxito!!! | Siguiente Misión "}));
}

void ReportWindowsTest::successWindowClosesByItsCloseBox()
{
    VorunWindow game;
    int windows = 0;
    ModalWatcher watcher([&](QWidget *modal) {
        ++windows;
        modal->close();
    });
    game.Exito("x", 2);
    game.PonMensaje("y");
    // One window for each call: closing one brings up no other.
    QCOMPARE(windows, 2);
}

QTEST_MAIN(ReportWindowsTest)
#include "tst_reportwindows.moc"
