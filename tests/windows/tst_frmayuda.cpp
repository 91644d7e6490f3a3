/*
 * Checks the help window against fixed values: the wording, place and font of its labels, the
 * actions that close it, and its position, colour, rule and button. QtTest calls a _data slot to
 * fill a table, then runs the slot of the same name once per row. Each run builds its own window,
 * so nothing carries over between rows. Places are written in twips, 15 to the pixel, and
 * converted before they are compared with widget geometry. Checks that need the window on screen
 * run inside a lambda given to closedBy.
 */
#include "tests/support/windowtesting.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/shape.h"
#include "widgets/twips.h"
#include "windows/frmayuda.h"

#include <QPushButton>
#include <QTest>

// The help window: its fixed page and how it closes.
class FrmAyudaTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the other slots, so the fonts are installed before a row asks
    // for one or a window is built.
    void initTestCase() { fonts::install(); }

    // Every text of the page, where it stands, its font, and that it shows whole.
    void texts_data();
    void texts();
    // "ACEPTAR" and the close box close it; Escape and clicks on the page do not.
    void closing_data();
    void closing();
    // Where it opens, its colour, the rule, the button's focus.
    void layout();
};

namespace {

// Lets the table refer to a label by name, since its rows are filled before a window exists. An
// unknown name gives nullptr, which the caller must check before using the result.
Label *labelNamed(const frmayuda &window, const QString &name)
{
    const QList<QPair<QString, Label *>> labels = {
        {"Label1", window.Label1}, {"Label2", window.Label2}, {"Label3", window.Label3},
        {"Label4", window.Label4}, {"Label5", window.Label5}, {"Label6", window.Label6},
        {"Label7", window.Label7}, {"Label8", window.Label8}, {"Label9", window.Label9},
        {"Label10", window.Label10},
    };
    for (const auto &label : labels) {
        if (label.first == name)
            return label.second;
    }
    return nullptr;
}

} // namespace

void FrmAyudaTest::texts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");  // in twips
    QTest::addColumn<QFont>("font");
    // True where the text must fit on a single line; false for the three paragraphs, which may
    // wrap.
    QTest::addColumn<bool>("oneLine");

    const QFont bold = fonts::gameFont("Arial", 9.75, fonts::Bold);
    const QFont command = fonts::gameFont("Arial", 9);

    QTest::newRow("title")
        << "Label1" << "QUELVANTO" << QRect(225, 225, 3240, 615)
        << fonts::gameFont("Impact", 20.25, fonts::Italic) << true;
    QTest::newRow("introduction")
        << "Label2"
        << "El objetivo del juego es programar la sonda enviada a Vorun para que cumpla "
           "correctamente con las 5 misiones de investigación que tiene que realizar. Para "
           "escribir cada programa podrás usar los siguientes comandos:"
        << QRect(225, 900, 6540, 915) << bold << false;
    // The final blank belongs to the expected text. The comparison is exact, so trimming it here
    // or in the window would fail the row.
    QTest::newRow("AVANZARI, ending in a blank")
        << "Label3" << "AVANZARI - Permite avanzar a la sonda 1 metro a la izquierda. "
        << QRect(225, 2025, 6615, 240) << command << true;
    QTest::newRow("AVANZARD, ending in a blank")
        << "Label4" << "AVANZARD - Permite avanzar a la sonda 1 metro a la derecha. "
        << QRect(225, 2325, 6615, 240) << command << true;
    QTest::newRow("HACEFOTO")
        << "Label5" << "HACEFOTO - Ordena a la sonda que realice una foto."
        << QRect(225, 2625, 6615, 240) << command << true;
    QTest::newRow("HACEGIRO")
        << "Label6" << "HACEGIRO - Gira la sonda 180 grados." << QRect(225, 2925, 6615, 240)
        << command << true;
    // Rows follow the page from top to bottom, not the label numbers, so Label8 and Label9 come
    // before Label7. The command lines are 300 twips apart and 240 high: 20 pixels from one to the
    // next, 16 of them text box and 4 gap.
    QTest::newRow("RECOGEOB")
        << "Label8" << "RECOGEOB - Recoge un objeto con su brazo mecánico."
        << QRect(225, 3225, 6615, 240) << command << true;
    QTest::newRow("SUELTAOB")
        << "Label9" << "SUELTAOB - Suelta el objeto que lleva encima."
        << QRect(225, 3525, 6615, 240) << command << true;
    QTest::newRow("warning")
        << "Label7"
        << "Ten en cuenta que primero tendrás que escribir el programa entero y luego "
           "ejecutarlo para llevar a cabo la misión. Ten cuidado, pues si introduces un comando "
           "equivocado puedes fracasar con la misión o incluso destruir la sonda."
        << QRect(225, 3975, 6540, 990) << bold << false;
    QTest::newRow("how to write a program")
        << "Label10"
        << "Escribe un comando en cada línea. No dejes líneas en blanco. Una vez terminado el "
           "programa pulsa en el botón Ejecutar para ver el resultado."
        << QRect(225, 5100, 6540, 990) << bold << false;
}

void FrmAyudaTest::texts()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(QFont, font);
    QFETCH(bool, oneLine);

    frmayuda window;
    const Label *shown = labelNamed(window, label);
    // A misspelt label name in the table stops the row here instead of dereferencing null below.
    QVERIFY(shown);

    QCOMPARE(shown->text(), text);
    // For the introduction, 225, 900, 6540, 915 twips become a box at 15, 60 that is 436 wide and
    // 61 high in pixels.
    QCOMPARE(shown->geometry(), twips::rect(place.x(), place.y(), place.width(), place.height()));
    QCOMPARE(fontDescription(shown->font()), fontDescription(font));
    // The mask drops the vertical bits, so only the horizontal alignment is pinned down.
    QCOMPARE(shown->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QVERIFY(!shown->autoFillBackground());
    QCOMPARE(shown->frameShape(), QFrame::NoFrame);
    QVERIFY(textFits(shown));
    // horizontalAdvance measures the text as one unbroken run. A command line must therefore stay
    // within 6615 twips, or 441 pixels, with its trailing blank counted.
    if (oneLine)
        QVERIFY(QFontMetrics(shown->font()).horizontalAdvance(text) <= shown->width());
}

void FrmAyudaTest::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");

    QTest::newRow("click on ACEPTAR") << "ACEPTAR" << true;
    QTest::newRow("space on the focused ACEPTAR") << "space" << true;
    QTest::newRow("close box") << "close box" << true;
    QTest::newRow("escape does not close") << "escape" << false;
    QTest::newRow("a click on a text does nothing") << "text" << false;
    // The click lands at 460, 440 in a window of 476 by 455 pixels. The widest labels end at 456
    // across, the lowest at 406 down, and the button at 336 across, so the point touches none of
    // them. Moving or widening a widget may call for another point.
    QTest::newRow("a click on the background does nothing") << "background" << false;
}

void FrmAyudaTest::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);

    frmayuda window;
    // The actions run while closedBy has the window up, because windowHandle() is null until a
    // native window exists. Keys go to that window rather than to the button, so Qt passes them to
    // the focused widget; the space row therefore also depends on ACEPTAR having the focus.
    const bool closed = closedBy(window, [&] {
        if (how == "ACEPTAR")
            QTest::mouseClick(window.Command1, Qt::LeftButton);
        else if (how == "space")
            QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        else if (how == "close box")
            window.close();
        else if (how == "escape")
            QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        else if (how == "text")
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                              window.Label7->geometry().center());
        else if (how == "background")
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(460, 440));
    });

    QCOMPARE(closed, closes);
}

void FrmAyudaTest::layout()
{
    frmayuda window;
    QRect place;
    QWidget *focus = nullptr;
    // Position and focus are read while the window is showing, then kept in locals so that they
    // can be compared after it has closed.
    closedBy(window, [&] {
        place = window.geometry();
        focus = window.focusWidget();
        window.close();
    });

    QCOMPARE(window.windowTitle(), QStringLiteral("Ayuda"));
    // geometry() leaves out the title bar and frame, so this is the client area: 476 by 455 pixels
    // at 169, 54.
    QCOMPARE(place, twips::rect(2535, 810, 7140, 6825));
    QCOMPARE(focus, window.Command1);
    QCOMPARE(window.palette().color(QPalette::Window), fromBgr(0x0080C0FF));
    QVERIFY(window.autoFillBackground());

    // The rule runs from 3225 to 6900 twips across at 525 down, 3 pixels thick.
    QCOMPARE(window.Line1->lineWidth(), 3);
    QCOMPARE(window.Line1->geometry().left(), twips::toPixels(3225));
    // QRect::right() is the last column inside the rectangle, not one past it. With 215 on the
    // left and 460 on the right, the line is 246 pixels wide.
    QCOMPARE(window.Line1->geometry().right(), twips::toPixels(6900));
    QCOMPARE(window.Line1->geometry().height(), 3);
    // Only requires that row 35 (525 twips) be one of the three rows the line covers, not which
    // one.
    QVERIFY(window.Line1->geometry().contains(window.Line1->geometry().left(), twips::toPixels(525)));

    QCOMPARE(window.Command1->text(), QStringLiteral("ACEPTAR"));
    // In pixels 140, 415, 196, 26, which centres the button: 140 plus half of 196 is 238, half the
    // window's 476.
    QCOMPARE(window.Command1->geometry(), twips::rect(2100, 6225, 2940, 390));
    QCOMPARE(fontDescription(window.Command1->font()),
             fontDescription(fonts::gameFont("Arial Black", 8.25, fonts::Bold)));
}

// The test class is declared in a .cpp, so its moc output has to be included below it; without
// that the Q_OBJECT code would not link.
QTEST_MAIN(FrmAyudaTest)
#include "tst_frmayuda.moc"
