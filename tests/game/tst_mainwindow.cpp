// The main window: its controls, their order and focus, the program box's
// line breaks and wrapping, the scene drawn from float twips, the close
// request, keys on the buttons, and a short run through the real progress and
// failure windows.

#include "game/frmejecucion.h"
#include "game/frmmensaje.h"
#include "game/programbox.h"
#include "game/vorunwindow.h"
#include "tests/support/modalwatcher.h"
#include "widgets/label.h"
#include "widgets/pictureboxview.h"
#include "widgets/shape.h"
#include "windows/frmsalir.h"

#include <QClipboard>
#include <QFontInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

namespace {

// The longest line that still wraps at blanks, as the README gives it: 4097
// characters have the box wrap anywhere.
constexpr int longestWrappedAtBlanks = 4096;

// Looks a control up by name, so that a data row can hold a plain string and the test can find the
// widget in the window it has just built. The map holds pointers into w and is built anew on each
// call. An unknown name gives a null pointer, which is why controls() checks the result before
// using it.
QWidget *control(VorunWindow &w, const QString &name)
{
    const QMap<QString, QWidget *> controls{
        {"Image1", w.Image1},     {"Image2", w.Image2},     {"Image3", w.Image3},
        {"Image4", w.Image4},     {"Image5", w.Image5},     {"Shape1", w.Shape1},
        {"Line1", w.Line1},       {"Label1", w.Label1},     {"Label2", w.Label2},
        {"Text1", w.Text1},       {"Command1", w.Command1}, {"Command2", w.Command2},
        {"Command4", w.Command4}, {"Command5", w.Command5}, {"Command3", w.Command3},
    };
    return controls.value(name);
}

// Reads the text of a label, button or text box through one call. Any other widget gives a null
// string, which compares equal to the "" in the picture and shape rows.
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

// The lines one line of the program box is drawn in, as it wraps.
QStringList wrappedLines(ProgramBox *box, int lineNumber)
{
    const QTextBlock block = box->document()->findBlockByNumber(lineNumber);
    box->document()->documentLayout()->blockBoundingRect(block);  // lays it out if need be
    QStringList lines;
    const QTextLayout *layout = block.layout();
    // Each drawn line is cut from the block's own text by start and length, so blanks at a wrap
    // point stay in the result. Joining the pieces must therefore give back the whole line, as
    // programBoxWraps() checks.
    for (int i = 0; i < layout->lineCount(); ++i)
        lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    return lines;
}

// Whether a line wraps only at blanks: every wrapped line but the last ends in one.
bool wrapsAtBlanks(const QStringList &lines)
{
    // The last piece ends where the text ends and is left out. An empty list or a single piece
    // passes without any check, so callers first make sure that there is more than one piece.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].endsWith(QLatin1Char(' ')))
            return false;
    }
    return true;
}

// Command words with blanks between them, "AVANZARD HACEFOTO AVANZARD ...",
// exactly length characters long.
QString wordsLine(int length)
{
    // The pair of words with its blanks is 18 characters. For 120, 120 / 18 + 1 = 7 copies give
    // 126 characters, cut back to 120, so the line ends in "AVANZARD HAC". The extra copy makes up
    // for the rounding down of the division.
    return QStringLiteral("AVANZARD HACEFOTO ").repeated(length / 18 + 1).left(length);
}

// A command word and then letters without a blank, length characters in all.
QString lettersLine(int length)
{
    // The command word takes 8 characters and the X's fill the rest, so length must be at least 8.
    // For 4097 there are 4089 X's. With no blank anywhere, the line can only be broken inside the
    // word.
    return QStringLiteral("AVANZARD") + QString(length - 8, QLatin1Char('X'));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and runs a test once for each
// row of the slot with the same name and "_data". The tests build their own VorunWindow each time,
// so text, mission and positions don't carry over. The clipboard is shared by the whole process,
// and longLinesSwitchWrapping() sets it for each row.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The tests open and close many windows. With Qt's default, closing the last visible one would
    // ask the application to quit while later tests still need its event loop.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void controls_data();
    void controls();
    void stackingAndFocus();
    void startsOnMissionOne();
    void loadsOnlyWhenAsked();
    void sceneFollowsFloatTwips();
    void programTextUsesCarriageReturns_data();
    void programTextUsesCarriageReturns();
    void programBoxWraps_data();
    void programBoxWraps();
    void longLinesSwitchWrapping_data();
    void longLinesSwitchWrapping();
    void borrar();
    void closeRequest_data();
    void closeRequest();
    void returnAndEnterPressAFocusedButton_data();
    void returnAndEnterPressAFocusedButton();
    void returnAndEnterInTheProgramBoxStartANewLine_data();
    void returnAndEnterInTheProgramBoxStartANewLine();
    void runThroughRealWindows();
    void anyTextRunsWithoutHanging_data();
    void anyTextRunsWithoutHanging();
};

// One row per control, with the geometry in pixels. An empty face marks a control without text to
// check, and its two zeros are then not read. The minimum weight is a lower bound, not an exact
// value.
void MainWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("minimumWeight");

    // This holds only the family name; the weight comes from the last column of the rows that use
    // it.
    const QString black = "Lato";
    QTest::newRow("landscape") << "Image1" << QRect(16, 35, 487, 482) << "" << "" << 0 << 0;
    QTest::newRow("probe") << "Image2" << QRect(40, 380, 65, 65) << "" << "" << 0 << 0;
    QTest::newRow("small stone") << "Image3" << QRect(435, 430, 31, 26) << "" << "" << 0 << 0;
    QTest::newRow("big stone") << "Image4" << QRect(425, 410, 61, 56) << "" << "" << 0 << 0;
    QTest::newRow("second stone") << "Image5" << QRect(270, 430, 26, 26) << "" << "" << 0 << 0;
    QTest::newRow("frame") << "Shape1" << QRect(15, 35, 491, 481) << "" << "" << 0 << 0;
    QTest::newRow("rule") << "Line1" << QRect(525, 439, 256, 3) << "" << "" << 0 << 0;
    // The two blanks between the words are part of the expected text, as are those in the run
    // button's caption and the three before the mission number.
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

    // The window isn't shown here, so the geometry and texts checked are those it has straight
    // after construction.
    VorunWindow w;
    QWidget *c = control(w, name);
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
    QCOMPARE(textOf(c), text);
    if (!face.isEmpty()) {
        // QFontInfo tells which font is really used, while QFont only tells what was asked for. If
        // the family isn't installed and another one takes its place, the family comparison fails.
        const QFontInfo info(c->font());
        QCOMPARE(info.family(), face);
        QCOMPARE(info.pixelSize(), pixels);
        QVERIFY(info.weight() >= minimumWeight);
    }
}

// Checks two orders that are independent of where the controls lie on the screen: which one covers
// which, and which one Tab reaches next.
void MainWindowTest::stackingAndFocus()
{
    VorunWindow w;
    // Back to front, as the window's children stack.
    const QStringList order{"Image1", "Image2", "Shape1", "Line1", "Label1", "Image3",
                            "Image4", "Label2", "Image5", "Text1"};
    const QObjectList children = w.children();
    // indexOf gives -1 for a widget that isn't a direct child of the window. Starting at -1 and
    // asking for a greater index means that a missing child fails too, even the first in the list.
    qsizetype previous = -1;
    for (const QString &name : order) {
        const qsizetype at = children.indexOf(control(w, name));
        QVERIFY2(at > previous, qPrintable(name));
        previous = at;
    }
    // The buttons must come after Text1, the last name in the list. Their order among themselves
    // isn't checked here.
    for (const char *button : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        QVERIFY(children.indexOf(control(w, button)) > previous);

    // Focus goes from the program box through the buttons; none is a default button.
    QWidget *widget = w.Text1;
    QStringList chain;
    for (int i = 0; i < 5; ++i) {
        widget = widget->nextInFocusChain();
        // The focus chain also runs through widgets that Tab doesn't stop at, such as labels. They
        // are skipped, so the five steps count only real Tab stops.
        while (!(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        chain << textOf(widget);
    }
    // The chain follows the numbers of the buttons, Command1 to Command5, and not their places:
    // SALIR comes before MISIÓN although it lies below it.
    QCOMPARE(chain, (QStringList{"EJECUTAR  PROGRAMA", "AYUDA", "SALIR", "MISIÓN", "BORRAR"}));
    // A default or auto-default button would take Return on its own account in a dialog. Here a
    // button is to react to Return only when it has the focus, which
    // returnAndEnterPressAFocusedButton() checks.
    for (QPushButton *b : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5})
        QVERIFY(!b->isDefault() && !b->autoDefault());
    QCOMPARE(w.Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void MainWindowTest::startsOnMissionOne()
{
    VorunWindow w;
    w.showMaximized();
    // Focus and visibility of the child controls can be asked for only once the window is really
    // up, so this wait must come before the checks.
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
    // Of the three stones, the first mission shows only the small one.
    QVERIFY(w.Image3->isVisible());
    QVERIFY(!w.Image4->isVisible());
    QVERIFY(!w.Image5->isVisible());
    // The set-up has replaced the carried landscape and probe with their files.
    QCOMPARE(w.vorun.Image1.pictureFile(), "\\fondovorun.bmp");
    // The size alone doesn't prove that the file was read, because the carried picture has the
    // same 702 by 449 pixels, as loadsOnlyWhenAsked() shows. The file name makes the difference;
    // the same holds for the probe.
    QCOMPARE(w.vorun.Image1.picture().size(), QSize(702, 449));
    QCOMPARE(w.vorun.Image2.pictureFile(), "\\sonda1.bmp");
    QCOMPARE(w.vorun.Image2.picture().size(), QSize(120, 110));
}

// Built ahead of its Load event, the window carries its own pictures and has
// read no file, set no variable and started no timer; Form_Load does it all.
void MainWindowTest::loadsOnlyWhenAsked()
{
    // Without this argument the constructor runs the set-up itself, which is why the other tests
    // find mission 1 without calling Form_Load().
    VorunWindow w(VorunWindow::Load::later);
    QCOMPARE(w.vorun.mision, 0);
    QVERIFY(w.vorun.salida.isEmpty());
    QVERIFY(w.Label2->text().isEmpty());
    QVERIFY(!w.Timer1.isActive());
    QCOMPARE(w.vorun.Image1.pictureFile(), "");
    // The carried pictures are already there at full size; only the empty file names show that no
    // file has been read.
    QCOMPARE(w.vorun.Image1.picture().size(), QSize(702, 449));
    QCOMPARE(w.vorun.Image2.pictureFile(), "");
    QCOMPARE(w.vorun.Image2.picture().size(), QSize(120, 110));

    // From here the window must be in the state that a window built the usual way starts in.
    w.Form_Load();
    QCOMPARE(w.vorun.mision, 1);
    QCOMPARE(w.vorun.salida, "no");
    QCOMPARE(w.Label2->text(), "Misión   1");
    QVERIFY(w.Timer1.isActive());
    QCOMPARE(w.vorun.Image1.pictureFile(), "\\fondovorun.bmp");
    QCOMPARE(w.vorun.Image2.pictureFile(), "\\sonda1.bmp");
}

// Positions are kept in float twips, 15 to a pixel, and the widgets follow in whole pixels. Both
// sides are checked, so rounding for the screen must never find its way back into the stored
// value.
void MainWindowTest::sceneFollowsFloatTwips()
{
    VorunWindow w;
    w.vorun.Image2.setLeft(1400);
    QCOMPARE(w.vorun.Image2.left(), 1400.0f);  // not a whole number of pixels, kept exactly
    // 1400 / 15 is 93.33, drawn at pixel 93. Only the left edge moves; the top and the size stay
    // as in the controls() table.
    QCOMPARE(w.Image2->geometry(), QRect(93, 380, 65, 65));
    w.vorun.Image2.setVisible(false);
    // The window isn't shown, so isVisible() would be false for each child. isHidden() gives the
    // widget's own state whether or not its parent is on the screen.
    QVERIFY(w.Image2->isHidden());
    w.vorun.Image5.setLeft(5300);
    w.vorun.Image5.setVisible(true);
    // 5300 / 15 is 353.33, drawn at pixel 353.
    QCOMPARE(w.Image5->geometry(), QRect(353, 430, 26, 26));
    QVERIFY(!w.Image5->isHidden());
}

void MainWindowTest::programTextUsesCarriageReturns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handed");

    QTest::newRow("one line") << "AVANZARD" << "AVANZARD";
    QTest::newRow("two lines") << "AVANZARD\nHACEFOTO" << "AVANZARD\r\nHACEFOTO";
    // Blank lines at the end must reach the program as they are: two line feeds become two full
    // line ends, and nothing is trimmed.
    QTest::newRow("blank line at the end") << "AVANZARD\n\n" << "AVANZARD\r\n\r\n";
    // Every kind of line end comes out as one "\r\n". A pasted "\r\n" must not be doubled, and a
    // lone "\r" counts as a line end too.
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

// How one line wraps in the box: at blanks, and anywhere only within a word
// wider than the box or while a line is longer than 4096 characters.
void MainWindowTest::programBoxWraps_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("anywhere");     // the box wraps every line anywhere
    QTest::addColumn<bool>("atBlanks");     // this line wraps only at blanks

    // The limit is the number written in this test and not ProgramBox::longLine, so the rows pin
    // the documented value itself.
    const int limit = longestWrappedAtBlanks;
    QTest::newRow("command words wrap at the blanks between them") << wordsLine(120) << false
                                                                   << true;
    // 80 X's at 15 pixels bold are far wider than the 251-pixel box. The wrapping mode stays the
    // ordinary one, yet some drawn line ends in an X, hence false in both columns.
    QTest::newRow("a word wider than the box breaks inside it")
        << "AVANZARD " + QString(80, 'X') + " HACEFOTO" << false << false;
    QTest::newRow("words up to the long-line limit wrap at blanks") << wordsLine(limit) << false
                                                                    << true;
    // One character more than the row before: 4096 still wraps at blanks, 4097 doesn't. The line
    // has blanks all through it, so only the change of mode can explain breaks elsewhere.
    QTest::newRow("words past the limit wrap anywhere") << wordsLine(limit + 1) << true << false;
    QTest::newRow("letters past the limit wrap anywhere") << lettersLine(limit + 1) << true
                                                          << false;
}

void MainWindowTest::programBoxWraps()
{
    QFETCH(QString, line);
    QFETCH(bool, anywhere);
    QFETCH(bool, atBlanks);

    VorunWindow w;
    // Where a line breaks depends on the width and font of the box, so the window is shown before
    // the wrapping is read.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Text1->setPlainText(line);
    QCOMPARE(w.Text1->wrapsAnywhere(), anywhere);
    // The ordinary mode breaks at word boundaries and goes inside a word only when it doesn't fit
    // on a line by itself.
    QCOMPARE(w.Text1->wordWrapMode(), anywhere ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QStringList lines = wrappedLines(w.Text1, 0);
    // Without this, a line that didn't wrap at all would pass wrapsAtBlanks() with nothing
    // compared.
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(QString()), line);
    QCOMPARE(wrapsAtBlanks(lines), atBlanks);
}

// Edits that bring a line past 4096 characters, or take the last such
// line away, switch the box's wrapping; the first line, of command words,
// wraps at blanks again once the long line has gone.
void MainWindowTest::longLinesSwitchWrapping_data()
{
    QTest::addColumn<QString>("text");       // in the box before the edits
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("edits");
    QTest::addColumn<bool>("anywhere");

    const int limit = longestWrappedAtBlanks;
    const QString words = wordsLine(120);
    const QString atLimit = lettersLine(limit);
    const QString longLine = lettersLine(limit + 1);
    // QTestEventList copies only by construction; it is started afresh per group.
    QTestEventList edits;
    // Each group begins by emptying the list and moving the cursor to the end of the text with
    // Ctrl+End, so its edits work on the last line. Rows of one group share the keys and differ
    // only in their text or clipboard.
    const auto fromTheEnd = [&edits] {
        edits.clear();
        edits.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    };

    fromTheEnd();
    edits.addKeyClick(Qt::Key_Return);
    edits.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("a long line pasted in wraps anywhere") << words << longLine << edits << true;
    // The same keys as the row before, but the pasted text ends in a line of exactly 4096
    // characters, which must not count as long.
    QTest::newRow("ordinary lines pasted in wrap at blanks")
        << words << words + "\n" + atLimit << edits << false;

    fromTheEnd();
    // The last line has 4096 characters, and this key makes it 4097.
    edits.addKeyClick(Qt::Key_X);
    QTest::newRow("a line typed past the limit wraps anywhere")
        << words + "\n" + atLimit << "" << edits << true;

    fromTheEnd();
    // Takes the last line from 4097 characters to 4096. In the second row using these keys the
    // other long line remains, so the box must not switch back on the first line that gets short
    // enough.
    edits.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("Backspace back to the limit wraps at blanks again")
        << words + "\n" + longLine << "" << edits << false;
    QTest::newRow("Backspace on one of two long lines still wraps anywhere")
        << words + "\n" + longLine + "\n" + longLine << "" << edits << true;

    fromTheEnd();
    // Ten steps back from the end, Return splits the 4097 characters into lines of 4087 and 10,
    // both within the limit.
    for (int i = 0; i < 10; ++i)
        edits.addKeyClick(Qt::Key_Left);
    edits.addKeyClick(Qt::Key_Return);
    QTest::newRow("Return splitting the long line wraps at blanks again")
        << words + "\n" + longLine << "" << edits << false;
    // Added to the keys of the split, not to a fresh list: the row first splits the line and then
    // undoes it, which brings back the 4097 characters.
    edits.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("undoing that split wraps anywhere again")
        << words + "\n" + longLine << "" << edits << true;

    fromTheEnd();
    edits.addKeyClick(Qt::Key_Return);
    edits.addKeyClicks("AVANZARD");
    // The long line is the first one here and the typing happens two lines below it. Looking only
    // at the edited line would wrongly give wrapping at blanks.
    QTest::newRow("an ordinary line after the long one still wraps anywhere")
        << longLine + "\n" + words << "" << edits << true;

    edits.clear();
    // Selecting and deleting everything removes the long line in one edit, and the words are then
    // typed key by key into an empty box.
    edits.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    edits.addKeyClick(Qt::Key_Delete);
    edits.addKeyClicks(words);
    QTest::newRow("words typed over the long line wrap at blanks") << longLine << "" << edits
                                                                   << false;
}

void MainWindowTest::longLinesSwitchWrapping()
{
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, edits);
    QFETCH(bool, anywhere);

    VorunWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Text1->setPlainText(text);
    const QStringList lines = text.split('\n');
    const bool longAtStart = std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.size() > longestWrappedAtBlanks;
    });
    // Checks the state before the edits, so that a row expecting a switch really starts from the
    // other side.
    QCOMPARE(w.Text1->wrapsAnywhere(), longAtStart);
    // Must come before the keys are played, since Ctrl+V reads the clipboard at that moment. Rows
    // that don't paste set it to an empty text.
    QApplication::clipboard()->setText(clipboard);
    edits.simulate(w.Text1);

    QCOMPARE(w.Text1->wrapsAnywhere(), anywhere);
    if (!anywhere) {
        const QStringList wrapped = wrappedLines(w.Text1, 0);
        QVERIFY(wrapped.size() > 1);
        QVERIFY(wrapsAtBlanks(wrapped));
    }
}

// BORRAR empties the program and nothing else: the mission and the probe's start at 600 twips, or
// pixel 40, stay as they were.
void MainWindowTest::borrar()
{
    VorunWindow w;
    w.Text1->setPlainText("AVANZARD\nAVANZARD");
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    QVERIFY(w.Text1->toPlainText().isEmpty());
    // Emptying the box of a long line brings back wrapping at blanks.
    w.Text1->setPlainText(lettersLine(ProgramBox::longLine + 1));
    QVERIFY(w.Text1->wrapsAnywhere());
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    QVERIFY(!w.Text1->wrapsAnywhere());
    QCOMPARE(w.vorun.mision, 1);
    QCOMPARE(w.vorun.Image2.left(), 600.0f);
}

// Both ways of asking to leave lead to the same question. Only SI closes the game; closing the
// question by its own close box counts as NO.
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
    // The watcher must exist before the click or close() below, because neither returns until the
    // question has been answered. The answer therefore has to come from inside this callback.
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
    // The caption stays empty if no question comes up, so this also proves that the window asked.
    QCOMPARE(caption, "Salir");
    QCOMPARE(w.isVisible(), !closes);
    // The recorded answer has to agree with what the window did: "si" only after a real close,
    // otherwise still the "no" set at the start.
    QCOMPARE(w.vorun.salida, closes ? "si" : "no");
    // Refusing leaves the game as it was.
    QCOMPARE(w.Text1->toPlainText(), "AVANZARD");
    QCOMPARE(w.vorun.mision, 1);
}

// Return and Enter on a button that has the focus press it, as a click does:
// the window it opens comes up (and is closed by its close box), or the
// program box is emptied. No other button is pressed.
void MainWindowTest::returnAndEnterPressAFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");    // the class of the window it opens
    QTest::addColumn<QString>("program");  // the program box afterwards

    const QList<std::pair<const char *, int>> keys{{"Return", Qt::Key_Return},
                                                   {"Enter", Qt::Key_Enter}};
    for (const auto &[name, key] : keys) {
        // EJECUTAR is the only button here that both opens a window and leaves the box empty: the
        // program "X" fails, and a failed run clears it. The windows of the other three leave the
        // "X" alone, and BORRAR opens none.
        QTest::addRow("EJECUTAR  PROGRAMA, %s", name) << "Command1" << key << "frmMensaje" << "";
        QTest::addRow("AYUDA, %s", name) << "Command2" << key << "frmayuda" << "X";
        QTest::addRow("MISIÓN, %s", name) << "Command4" << key << "frmmision" << "X";
        QTest::addRow("BORRAR, %s", name) << "Command5" << key << "" << "";
        QTest::addRow("SALIR, %s", name) << "Command3" << key << "frmSalir" << "X";
    }
}

void MainWindowTest::returnAndEnterPressAFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, opens);
    QFETCH(QString, program);

    VorunWindow w;
    w.show();
    // A widget gets the keyboard focus only in an active window, so the focus check further down
    // depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Text1->setPlainText("X");  // no command: a run fails at once
    auto *focused = qobject_cast<QPushButton *>(control(w, button));
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    // Counts the clicks of each button. A button gets an entry only when it is clicked, so
    // comparing with a map of one entry also proves that no other button was pressed.
    QMap<QPushButton *, int> clicks;
    for (QPushButton *b : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5})
        connect(b, &QPushButton::clicked, [&clicks, b] { ++clicks[b]; });
    QStringList seen;
    ModalWatcher watcher([&](QWidget *modal) {
        seen << modal->metaObject()->className();
        modal->close();
    });

    // The key goes to the window and not straight to the button, so Qt passes it on to the focused
    // widget as it does with a real key. Enter on the number pad carries the keypad modifier, and
    // Return doesn't.
    QTest::keyClick(w.windowHandle(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(clicks, (QMap<QPushButton *, int>{{focused, 1}}));
    // The list must match exactly, so a second window, or any window after BORRAR, fails the row.
    QCOMPARE(seen, opens.isEmpty() ? QStringList() : QStringList{opens});
    QCOMPARE(w.Text1->toPlainText(), program);
    QVERIFY(w.isVisible());
    QVERIFY(!focused->isDefault());
}

void MainWindowTest::returnAndEnterInTheProgramBoxStartANewLine_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The counterpart of the test above: with the focus in the program box the same keys belong to the
// text, and no button may take them.
void MainWindowTest::returnAndEnterInTheProgramBoxStartANewLine()
{
    QFETCH(int, key);
    VorunWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Nothing sets the focus here; the window has to give it to the program box by itself when it
    // opens.
    QCOMPARE(QApplication::focusWidget(), w.Text1);
    int clicks = 0;
    for (QPushButton *b : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5})
        connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClicks(QApplication::focusWidget(), "AVANZARD");
    QTest::keyClick(w.windowHandle(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTest::keyClicks(QApplication::focusWidget(), "HACEFOTO");
    // One key press gives exactly one line end between the words, handed on as "\r\n".
    QCOMPARE(w.programText(), "AVANZARD\r\nHACEFOTO");
    QCOMPARE(clicks, 0);
}

// Plays a whole failing run with its real windows: two moves, then a word that is no command. The
// windows record the probe's position as they come up, which gives the order of moves and windows.
void MainWindowTest::runThroughRealWindows()
{
    VorunWindow w;
    w.show();
    w.Text1->setPlainText("AVANZARD\nAVANZARD\nFOTO");
    QStringList seen;
    ModalWatcher watcher([&](QWidget *modal) {
        if (auto *progress = qobject_cast<frmejecucion *>(modal)) {
            // The progress window is noted and not closed here, so it has to go away by itself for
            // the run to continue.
            seen << "progress " + progress->Label1->text() + " at "
                        + QString::number(w.vorun.Image2.left());
            // While the run goes on the main window refuses to close, and the
            // idle animation is off.
            w.close();
            // A failed check inside this callback only leaves the callback, not the test, but it
            // is still recorded as a failure.
            QVERIFY(w.isVisible());
            QVERIFY(!w.Timer1.isActive());
        } else if (auto *failure = qobject_cast<frmMensaje *>(modal)) {
            seen << "failure " + failure->Label1->text() + " at "
                        + QString::number(w.vorun.Image2.left());
            failure->close();
        } else {
            // Any other window handed to the watcher is closed so that the run can end, and its
            // entry then makes the comparison of the list fail.
            seen << "unexpected " + modal->windowTitle();
            modal->close();
        }
    });
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // A progress window comes up before its move: the first at 600 twips, the second at 1400, so
    // one step is 800. The failure window still finds the probe at 2200, where the second move
    // left it.
    QCOMPARE(seen, (QStringList{
                       "progress Avanzando a la Derecha... at 600",
                       "progress Avanzando a la Derecha... at 1400",
                       "failure Error en el programa!!! No se pudo completar la misión at 2200",
                   }));
    QVERIFY(w.Text1->toPlainText().isEmpty());
    // The probe was at 2200 while the failure window was open, so the return to 600 takes place
    // only after that window has been closed.
    QCOMPARE(w.vorun.Image2.left(), 600.0f);
    QVERIFY(w.Timer1.isActive());
}

// Texts that strain the line splitting and the drawing: many lines with characters of one and two
// UTF-16 units, a single line far past the wrapping limit, bare line ends in odd mixtures, and no
// text at all.
void MainWindowTest::anyTextRunsWithoutHanging_data()
{
    QTest::addColumn<QString>("text");
    QString lines;
    for (int i = 0; i < 5000; ++i)
        lines += QStringLiteral("línea %1 \u00e9\u4e2d\U0001F680\r\n").arg(i);
    QTest::newRow("thousands of lines") << lines;
    QTest::newRow("one very long line") << QString(200000, QChar(0x00F1));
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
        // Closes whatever modal window comes up, since the click below returns only when the run
        // has ended.
        modal->close();
    });
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // However many bad lines the text has, one failure window is reported: the run stops at the
    // first error. An empty program counts as a failure too.
    QCOMPARE(reports.size(), 1);
    QVERIFY(w.Text1->toPlainText().isEmpty());
    QVERIFY(w.Timer1.isActive());
}

// The class is declared in a .cpp file, so the code that moc generates for it has to be included
// after it, here at the end.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
