// The main window: its controls, their order and focus, the program box's
// line breaks, the scene drawn from float twips, the close request, and a
// short run through the real progress and failure windows.

#include "frmejecucion.h"
#include "frmmensaje.h"
#include "frmsalir.h"
#include "label.h"
#include "modalwatcher.h"
#include "pictureboxview.h"
#include "shape.h"
#include "vorunwindow.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the real main window in each test, works its controls as a player would and reads back
// both the widgets and the game state in w.vorun. control and textOf let the tables name widgets
// and compare their text as plain strings. Tests that lead to modal windows set up a ModalWatcher
// before the click or close, since that call returns only once those windows are gone. The
// watcher's callback notes what it sees and answers or closes the window, and the checks after the
// call compare the result.
QWidget *control(VorunWindow &w, const QString &name)
{
    // The map is built on each call because its pointers belong to the window passed in. A name
    // that is not listed gives null, which controls() catches before using the widget.
    const QMap<QString, QWidget *> controls{
        {"Image1", w.Image1},     {"Image2", w.Image2},     {"Image3", w.Image3},
        {"Image4", w.Image4},     {"Image5", w.Image5},     {"Shape1", w.Shape1},
        {"Line1", w.Line1},       {"Label1", w.Label1},     {"Label2", w.Label2},
        {"Text1", w.Text1},       {"Command1", w.Command1}, {"Command2", w.Command2},
        {"Command4", w.Command4}, {"Command5", w.Command5}, {"Command3", w.Command3},
    };
    return controls.value(name);
}

// Tries the widget kinds in turn and takes the text the way each one offers it. A widget of
// another kind gives a null string, which compares equal to the empty text in the tables.
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return edit->toPlainText();
    return QString();
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data. No
// window is kept as a member, so a row cannot inherit text, probe position or mission from the one
// before.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Tests close their main windows while more tests are still to run; without this, closing the
    // last one would ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void controls_data();
    void controls();
    void stackingAndFocus();
    void startsOnMissionOne();
    void sceneFollowsFloatTwips();
    void programTextUsesCarriageReturns_data();
    void programTextUsesCarriageReturns();
    void borrar();
    void closeRequest_data();
    void closeRequest();
    void runThroughRealWindows();
    void anyTextRunsWithoutHanging_data();
    void anyTextRunsWithoutHanging();
};

// An empty face marks a control whose font is not checked, so the zeros after it are never
// compared. Geometry is in pixels: the probe's x of 40 is the 600 twips that borrar() expects, at
// 15 twips to a pixel.
void MainWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("minimumWeight");

    const QString black = "Lato";
    QTest::newRow("landscape") << "Image1" << QRect(16, 35, 487, 482) << "" << "" << 0 << 0;
    QTest::newRow("probe") << "Image2" << QRect(40, 380, 65, 65) << "" << "" << 0 << 0;
    QTest::newRow("small stone") << "Image3" << QRect(435, 430, 31, 26) << "" << "" << 0 << 0;
    QTest::newRow("big stone") << "Image4" << QRect(425, 410, 61, 56) << "" << "" << 0 << 0;
    QTest::newRow("second stone") << "Image5" << QRect(270, 430, 26, 26) << "" << "" << 0 << 0;
    QTest::newRow("frame") << "Shape1" << QRect(15, 35, 491, 481) << "" << "" << 0 << 0;
    QTest::newRow("rule") << "Line1" << QRect(525, 439, 256, 3) << "" << "" << 0 << 0;
    QTest::newRow("heading") << "Label1" << QRect(525, 35, 251, 26) << "PROGRAMA  SONDA:"
                             << "Liberation Sans" << 15 << int(QFont::Bold);
    QTest::newRow("mission label") << "Label2" << QRect(25, 40, 156, 26) << "Misión   1" << black
                                   << 15 << int(QFont::Black);
    QTest::newRow("program box") << "Text1" << QRect(525, 70, 251, 296) << ""
                                 << "Liberation Sans" << 15 << int(QFont::Bold);
    QTest::newRow("run") << "Command1" << QRect(530, 385, 246, 41) << "EJECUTAR  PROGRAMA"
                         << black << 11 << int(QFont::Black);
    QTest::newRow("help") << "Command2" << QRect(530, 455, 116, 26) << "AYUDA" << black << 11
                          << int(QFont::Black);
    QTest::newRow("briefing") << "Command4" << QRect(660, 455, 116, 26) << "MISIÓN" << black << 11
                              << int(QFont::Black);
    QTest::newRow("clear") << "Command5" << QRect(530, 490, 116, 26) << "BORRAR" << black << 11
                           << int(QFont::Black);
    QTest::newRow("leave") << "Command3" << QRect(660, 490, 116, 26) << "SALIR" << black << 11
                           << int(QFont::Black);
}

void MainWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(int, minimumWeight);

    VorunWindow w;
    QWidget *c = control(w, name);
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
    QCOMPARE(textOf(c), text);
    // QFontInfo describes the face actually found rather than the one asked for, so a silent
    // substitution fails here. The weight is a lower bound: a heavier face passes.
    if (!face.isEmpty()) {
        const QFontInfo info(c->font());
        QCOMPARE(info.family(), face);
        QCOMPARE(info.pixelSize(), pixels);
        QVERIFY(info.weight() >= minimumWeight);
    }
}

void MainWindowTest::stackingAndFocus()
{
    VorunWindow w;
    // Back to front, as the window's children stack.
    const QStringList order{"Image1", "Image2", "Shape1", "Line1", "Label1", "Image3",
                            "Image4", "Label2", "Image5", "Text1"};
    const QObjectList children = w.children();
    qsizetype previous = -1;
    for (const QString &name : order) {
        // A control that is not a direct child gives -1, which never exceeds previous, so it fails
        // under its own name too. Other children may lie between the listed ones; only the
        // relative order counts.
        const qsizetype at = children.indexOf(control(w, name));
        QVERIFY2(at > previous, qPrintable(name));
        previous = at;
    }
    // The buttons must lie above the program box, but their order among themselves is free, so
    // previous stays as it is.
    for (const char *button : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        QVERIFY(children.indexOf(control(w, button)) > previous);

    // Focus goes from the program box through the buttons; none is a default button.
    QWidget *widget = w.Text1;
    QStringList chain;
    for (int i = 0; i < 5; ++i) {
        // Takes one step first, so that the widget just recorded is left behind, then passes over
        // those that Tab does not reach.
        widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        chain << textOf(widget);
    }
    // SALIR comes before MISIÓN although it sits below it on the screen: focus follows the
    // buttons' numbers, not their places.
    QCOMPARE(chain, (QStringList{"EJECUTAR  PROGRAMA", "AYUDA", "SALIR", "MISIÓN", "BORRAR"}));
    for (QPushButton *b : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5})
        QVERIFY(!b->isDefault() && !b->autoDefault());
    QCOMPARE(w.Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void MainWindowTest::startsOnMissionOne()
{
    VorunWindow w;
    // The window has to be up before the checks below: isVisible() on a child is true only when
    // its window is shown as well, and keyboard focus needs a shown window.
    w.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), "Investigación en Vorun");
    QVERIFY(w.isMaximized());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0x80));
    QCOMPARE(QApplication::focusWidget(), w.Text1);
    QCOMPARE(w.vorun.mision, 1);
    QCOMPARE(w.vorun.salida, "no");
    QCOMPARE(w.vorun.giro, "derecha");
    QVERIFY(w.Timer1.isActive());
    QCOMPARE(w.Timer1.interval(), 300);
    QVERIFY(w.Image3->isVisible());
    QVERIFY(!w.Image4->isVisible());
    QVERIFY(!w.Image5->isVisible());
    // The set-up has replaced the carried landscape and probe with their files.
    QCOMPARE(w.vorun.Image1.pictureFile(), "\\fondovorun.bmp");
    // These are the pictures' own sizes, not the controls': the landscape is 702 x 449 in a box of
    // 487 x 482, so the game's box keeps the picture unscaled.
    QCOMPARE(w.vorun.Image1.picture().size(), QSize(702, 449));
    QCOMPARE(w.vorun.Image2.pictureFile(), "\\sonda1.bmp");
    QCOMPARE(w.vorun.Image2.picture().size(), QSize(120, 110));
}

// Moves the game's boxes and expects the widgets to follow at once, rounded to whole pixels while
// the game keeps its float. 1400 / 15 is 93.33, drawn at 93, and 5300 / 15 is 353.33, drawn at
// 353.
void MainWindowTest::sceneFollowsFloatTwips()
{
    VorunWindow w;
    w.vorun.Image2.setLeft(1400);
    QCOMPARE(w.vorun.Image2.left(), 1400.0f);  // not a whole number of pixels, kept exactly
    QCOMPARE(w.Image2->geometry(), QRect(93, 380, 65, 65));
    w.vorun.Image2.setVisible(false);
    // The window is never shown in this test, so isVisible() would be false for each child;
    // isHidden() tells the widget's own state.
    QVERIFY(w.Image2->isHidden());
    w.vorun.Image5.setLeft(5300);
    w.vorun.Image5.setVisible(true);
    QCOMPARE(w.Image5->geometry(), QRect(353, 430, 26, 26));
    QVERIFY(!w.Image5->isHidden());
}

void MainWindowTest::programTextUsesCarriageReturns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handed");

    QTest::newRow("one line") << "AVANZARD" << "AVANZARD";
    QTest::newRow("two lines") << "AVANZARD\nHACEFOTO" << "AVANZARD\r\nHACEFOTO";
    QTest::newRow("blank line at the end") << "AVANZARD\n\n" << "AVANZARD\r\n\r\n";
    // The box takes CR LF, a lone CR and a lone LF each as one line break, so this text is three
    // lines and comes back with two CR LF pairs.
    QTest::newRow("pasted carriage returns") << "A\r\nB\rC" << "A\r\nB\r\nC";
    QTest::newRow("accents") << "ñandú\nÁ" << "ñandú\r\nÁ";
}

void MainWindowTest::programTextUsesCarriageReturns()
{
    QFETCH(QString, typed);
    QFETCH(QString, handed);
    VorunWindow w;
    w.Text1->setPlainText(typed);
    QCOMPARE(w.programText(), handed);
}

// Clearing empties the program only; the mission stays and the probe is still at its starting 600
// twips.
void MainWindowTest::borrar()
{
    VorunWindow w;
    w.Text1->setPlainText("AVANZARD\nAVANZARD");
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    QVERIFY(w.Text1->toPlainText().isEmpty());
    QCOMPARE(w.vorun.mision, 1);
    QCOMPARE(w.vorun.Image2.left(), 600.0f);
}

// Closing the question without answering it counts as NO, so it must leave the main window open.
void MainWindowTest::closeRequest_data()
{
    QTest::addColumn<bool>("fromButton");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");

    QTest::newRow("SALIR, SI") << true << "SI" << true;
    QTest::newRow("SALIR, NO") << true << "NO" << false;
    QTest::newRow("SALIR, close box") << true << "close box" << false;
    QTest::newRow("close box, SI") << false << "SI" << true;
    QTest::newRow("close box, NO") << false << "NO" << false;
}

void MainWindowTest::closeRequest()
{
    QFETCH(bool, fromButton);
    QFETCH(QString, answer);
    QFETCH(bool, closes);

    VorunWindow w;
    w.show();
    w.Text1->setPlainText("AVANZARD");
    QString caption;
    // A QVERIFY that fails in here returns from the callback only, not from the test. If no
    // frmSalir window turns up, caption stays empty and the comparison after the call fails.
    ModalWatcher watcher([&](QWidget *modal) {
        auto *exit = qobject_cast<frmSalir *>(modal);
        QVERIFY(exit);
        caption = exit->windowTitle();
        if (answer == "SI")
            QTest::mouseClick(exit->Label2, Qt::LeftButton);
        else if (answer == "NO")
            QTest::mouseClick(exit->Label3, Qt::LeftButton);
        else
            exit->close();
    });
    if (fromButton)
        QTest::mouseClick(w.Command3, Qt::LeftButton);
    else
        w.close();
    QCOMPARE(caption, "Salir");
    // The window is a local object, so closing it only hides it and its state can still be read.
    QCOMPARE(w.isVisible(), !closes);
    QCOMPARE(w.vorun.salida, closes ? "si" : "no");
    // Refusing leaves the game as it was.
    QCOMPARE(w.Text1->toPlainText(), "AVANZARD");
    QCOMPARE(w.vorun.mision, 1);
}

// Each AVANZARD moves the probe by 800 twips, and its progress window appears before the move: the
// first sees 600, the second 1400. FOTO brings no progress window, and the failure window finds
// the probe at 2200. Afterwards the program box is empty and the probe is back at 600.
void MainWindowTest::runThroughRealWindows()
{
    VorunWindow w;
    w.show();
    w.Text1->setPlainText("AVANZARD\nAVANZARD\nFOTO");
    QStringList seen;
    ModalWatcher watcher([&](QWidget *modal) {
        // The progress window is left to close by itself; the callback only tries to close the
        // main window behind it.
        if (auto *progress = qobject_cast<frmejecucion *>(modal)) {
            seen << "progress " + progress->Label1->text() + " at "
                        + QString::number(w.vorun.Image2.left());
            // While the run goes on the main window refuses to close, and the
            // idle animation is off.
            w.close();
            QVERIFY(w.isVisible());
            QVERIFY(!w.Timer1.isActive());
        } else if (auto *failure = qobject_cast<frmMensaje *>(modal)) {
            seen << "failure " + failure->Label1->text() + " at "
                        + QString::number(w.vorun.Image2.left());
            failure->close();
        } else {
            // Any other window is written into the list, so that the comparison shows its title,
            // and closed, so that the click can return.
            seen << "unexpected " + modal->windowTitle();
            modal->close();
        }
    });
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{
                       "progress Avanzando a la Derecha... at 600",
                       "progress Avanzando a la Derecha... at 1400",
                       "failure Error en el programa!!! No se pudo completar la misión at 2200",
                   }));
    QVERIFY(w.Text1->toPlainText().isEmpty());
    QCOMPARE(w.vorun.Image2.left(), 600.0f);
    QVERIFY(w.Timer1.isActive());
}

// Each text is a program that fails its mission, chosen for its length, its line breaks or its
// characters. The last character before each CR LF in the first row takes two QChars.
void MainWindowTest::anyTextRunsWithoutHanging_data()
{
    QTest::addColumn<QString>("text");
    QString lines;
    for (int i = 0; i < 5000; ++i)
        lines += QStringLiteral("línea %1 \u00e9\u4e2d\U0001F680\r\n").arg(i);
    QTest::newRow("thousands of lines") << lines;
    QTest::newRow("one very long line") << QString(200000, QChar(0x00F1));
    // One repetition holds four line breaks: a lone CR, a CR LF pair, a lone LF and a lone CR. A
    // thousand of them make 4000 empty lines.
    QTest::newRow("lone returns and feeds") << QString("\r\r\n\n\r").repeated(1000);
    QTest::newRow("empty") << QString();
}

void MainWindowTest::anyTextRunsWithoutHanging()
{
    QFETCH(QString, text);
    VorunWindow w;
    w.show();
    w.Text1->setPlainText(text);
    QStringList reports;
    ModalWatcher watcher([&](QWidget *modal) {
        if (auto *failure = qobject_cast<frmMensaje *>(modal))
            reports << failure->Label1->text();
        // Closes whatever window comes up, progress windows included, so that nothing waits for a
        // player.
        modal->close();
    });
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // However long the text is, and even when it is empty, a run ends in exactly one failure
    // message.
    QCOMPARE(reports.size(), 1);
    QVERIFY(w.Text1->toPlainText().isEmpty());
    QVERIFY(w.Timer1.isActive());
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
