// The end of the desktop session: the main window asks as it does for a close
// request where the session lets it, refuses during a run, closes once "SI"
// has gone back to the session, and closes without asking again once the
// session has ended and the application quits.

#include "game/frmejecucion.h"
#include "game/programbox.h"
#include "game/sessionend.h"
#include "game/vorunwindow.h"
#include "tests/support/modalwatcher.h"
#include "widgets/label.h"
#include "windows/frmsalir.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// A session manager's answers, and what the game did with it.
class FakeSession : public SessionEnd
{
public:
    explicit FakeSession(bool interaction) : interaction(interaction) {}
    bool allowsInteraction() override { return interaction; }
    void cancel() override { cancelled = true; }

    bool interaction;
    bool cancelled = false;
};

} // namespace

class SessionEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void endOfSession_data();
    void endOfSession();
    void quitRefusedDuringRunLeavesSalirAsking();
    void siClosesTheWindowsOpenBehind_data();
    void siClosesTheWindowsOpenBehind();
    // Last: a quit leaves every later event loop of the process returning at once.
    void quitClosesWithoutAsking();
};

void SessionEndTest::endOfSession_data()
{
    QTest::addColumn<bool>("interaction");  // the session lets the game show a window
    QTest::addColumn<bool>("duringRun");
    QTest::addColumn<QString>("answer");    // in the exit window, if it comes up
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("closes");       // the game ends without the session's last word

    QTest::newRow("SI lets the session end and closes the game")
        << true << false << "SI" << true << false << true;
    QTest::newRow("NO refuses") << true << false << "NO" << true << true << false;
    QTest::newRow("the exit window's close box refuses")
        << true << false << "close box" << true << true << false;
    QTest::newRow("no window allowed: the session ends unasked")
        << false << false << "" << false << false << false;
    QTest::newRow("during a run: refused unasked") << true << true << "" << false << true << false;
    QTest::newRow("during a run, no window allowed: the session ends unasked")
        << false << true << "" << false << false << false;
}

void SessionEndTest::endOfSession()
{
    QFETCH(bool, interaction);
    QFETCH(bool, duringRun);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, cancelled);
    QFETCH(bool, closes);

    VorunWindow w;
    w.show();
    FakeSession session(interaction);
    QStringList seen;
    ModalWatcher watcher([&](QWidget *modal) {
        if (qobject_cast<frmejecucion *>(modal)) {
            // The run's first command is being carried out. Asked from a timer
            // of its own, so that this watcher can answer a window it brings up.
            QTimer::singleShot(0, &w, [&] { w.endOfSession(session); });
            return;
        }
        seen << modal->metaObject()->className();
        auto *exit = qobject_cast<frmSalir *>(modal);
        if (exit && answer == "SI")
            QTest::mouseClick(exit->Label2, Qt::LeftButton);
        else if (exit && answer == "NO")
            QTest::mouseClick(exit->Label3, Qt::LeftButton);
        else
            modal->close();
    });

    if (duringRun) {
        w.Text1->setPlainText("AVANZARD");
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // The run went on to its end: the failure window of a program ended short.
        QCOMPARE(seen, QStringList{"frmMensaje"});
        QCOMPARE(w.vorun.Image2.left(), 600.0f);
    } else {
        w.Text1->setPlainText("AVANZARD");
        w.endOfSession(session);
        QCOMPARE(seen, asked ? QStringList{"frmSalir"} : QStringList());
        // The answer goes back to the session manager before the window closes.
        QVERIFY(w.isVisible());
        QCOMPARE(w.vorun.salida, answer == "SI" ? "si" : "no");
        QCoreApplication::processEvents();
        QCOMPARE(w.isVisible(), !closes);
        // Closing after "SI" asks no second time.
        QCOMPARE(seen, asked ? QStringList{"frmSalir"} : QStringList());
        QCOMPARE(w.Text1->toPlainText(), "AVANZARD");
    }
    QCOMPARE(session.cancelled, cancelled);
    QCOMPARE(w.vorun.mision, 1);
}

// The session ends while the help or the briefing is open: the question comes
// over it, and "SI" closes both windows; "NO" leaves both open.
void SessionEndTest::siClosesTheWindowsOpenBehind_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("answer");

    QTest::newRow("help, SI") << "AYUDA" << "frmayuda" << "SI";
    QTest::newRow("briefing, SI") << "MISIÓN" << "frmmision" << "SI";
    QTest::newRow("help, NO") << "AYUDA" << "frmayuda" << "NO";
}

void SessionEndTest::siClosesTheWindowsOpenBehind()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, answer);

    VorunWindow w;
    w.show();
    FakeSession session(true);
    QStringList seen;
    QPointer<QWidget> behind;
    bool behindOpenAfterAnswer = false;
    bool behindOpenAfterEvents = false;
    ModalWatcher watcher([&](QWidget *modal) {
        seen << modal->metaObject()->className();
        if (auto *exit = qobject_cast<frmSalir *>(modal)) {
            QTest::mouseClick(answer == "SI" ? exit->Label2 : exit->Label3, Qt::LeftButton);
            return;
        }
        behind = modal;
        QTimer::singleShot(0, &w, [&] {
            w.endOfSession(session);
            behindOpenAfterAnswer = behind && behind->isVisible();
            QCoreApplication::processEvents();
            behindOpenAfterEvents = behind && behind->isVisible();
            if (behindOpenAfterEvents)
                behind->close();
        });
    });

    QPushButton *pressed = button == "AYUDA" ? w.Command2 : w.Command4;
    QCOMPARE(pressed->text(), button);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{window, "frmSalir"}));
    QVERIFY(behindOpenAfterAnswer);
    QCOMPARE(behindOpenAfterEvents, answer == "NO");
    QCOMPARE(session.cancelled, answer == "NO");
    QCOMPARE(w.isVisible(), answer == "NO");
}

// A quit that a run refuses is over: the next close request asks again.
void SessionEndTest::quitRefusedDuringRunLeavesSalirAsking()
{
    VorunWindow w;
    w.show();
    bool quitAccepted = true;
    QStringList seen;
    ModalWatcher watcher([&](QWidget *modal) {
        seen << modal->metaObject()->className();
        if (qobject_cast<frmejecucion *>(modal)) {
            QTimer::singleShot(0, &w, [&] {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
                quitAccepted = quit.isAccepted();
            });
            return;
        }
        if (auto *exit = qobject_cast<frmSalir *>(modal))
            QTest::mouseClick(exit->Label3, Qt::LeftButton);
        else
            modal->close();
    });

    w.Text1->setPlainText("AVANZARD");
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(!quitAccepted);
    QVERIFY(w.isVisible());
    QVERIFY(!seen.contains("frmSalir"));

    seen.clear();
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    QCOMPARE(seen, QStringList{"frmSalir"});
    QVERIFY(w.isVisible());
    QCOMPARE(w.vorun.salida, "no");
}

void SessionEndTest::quitClosesWithoutAsking()
{
    VorunWindow w;
    w.show();
    QStringList seen;
    ModalWatcher watcher([&](QWidget *modal) {
        seen << modal->metaObject()->className();
        modal->close();  // a question would be refused, and the quit with it
    });
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QVERIFY(quit.isAccepted());
    QCOMPARE(seen, QStringList());
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(SessionEndTest)
#include "tst_sessionend.moc"
