/*
 * Lays out a fixed page of texts from top to bottom, with one button that closes it. Everything is
 * built in the constructor as a child of the window, which deletes it, and nothing changes
 * afterwards. Positions are twips within the client area, so moving one text means checking the
 * room left before the next.
 */
#include "windows/frmayuda.h"

#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/shape.h"
#include "widgets/twips.h"

#include <QPushButton>

namespace {

// A help text: left-aligned, wrapped within its box, over the window's colour.
Label *helpLabel(const QString &text, float left, float top, float width, float height,
                 const QFont &font, QWidget *parent)
{
    // The parent given here owns the label, so callers keep the pointer without deleting it.
    auto *label = new Label(text, left, top, width, height, parent);
    // Label does not wrap by itself; without this a long paragraph would run on in one line and be
    // cut off at the box's edge.
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

} // namespace

// At 15 twips to a pixel the client area is 476 by 455 pixels, its corner at pixel (169, 54).
frmayuda::frmayuda(QWidget *parent)
    : ModalWindow(QStringLiteral("Ayuda"), 2535, 810, 7140, 6825, parent)
{
    setBackgroundColour(fromBgr(0x0080C0FF));

    // This font serves the three paragraphs, the next one the six command rows.
    const QFont heading = fonts::gameFont(QStringLiteral("Arial"), 9.75, fonts::Bold);
    const QFont command = fonts::gameFont(QStringLiteral("Arial"), 9);

    // Created before the rule because Qt stacks a later child over an earlier one. The box ends at
    // 225 + 3240 = 3465 twips and the rule starts at 3225, so they share 240 twips, or 16 pixels.
    Label1 = helpLabel(QStringLiteral("QUELVANTO"), 225, 225, 3240, 615,
                       fonts::gameFont(QStringLiteral("Impact"), 20.25, fonts::Italic), this);
    // The rule lies over the right end of the title's box.
    Line1 = Shape::horizontalLine(3225, 6900, 525, 3, palette().color(QPalette::WindowText), this);

    Label2 = helpLabel(QStringLiteral("El objetivo del juego es programar la sonda enviada a Vorun "
                                      "para que cumpla correctamente con las 5 misiones de "
                                      "investigación que tiene que realizar. Para escribir cada "
                                      "programa podrás usar los siguientes comandos:"),
                       225, 900, 6540, 915, heading, this);
    // The command rows step by 300 twips (20 pixels) and are 240 high (16 pixels), which leaves 4
    // pixels between them; a row that wrapped to a second line would not fit.
    Label3 = helpLabel(QStringLiteral("AVANZARI - Permite avanzar a la sonda 1 metro a la "
                                      "izquierda. "),
                       225, 2025, 6615, 240, command, this);
    Label4 = helpLabel(QStringLiteral("AVANZARD - Permite avanzar a la sonda 1 metro a la "
                                      "derecha. "),
                       225, 2325, 6615, 240, command, this);
    Label5 = helpLabel(QStringLiteral("HACEFOTO - Ordena a la sonda que realice una foto."), 225,
                       2625, 6615, 240, command, this);
    Label6 = helpLabel(QStringLiteral("HACEGIRO - Gira la sonda 180 grados."), 225, 2925, 6615,
                       240, command, this);
    Label8 = helpLabel(QStringLiteral("RECOGEOB - Recoge un objeto con su brazo mecánico."), 225,
                       3225, 6615, 240, command, this);
    Label9 = helpLabel(QStringLiteral("SUELTAOB - Suelta el objeto que lleva encima."), 225, 3525,
                       6615, 240, command, this);
    // The member numbers do not follow the page: Label7 stands below Label8 and Label9. The last
    // command row ends at 3525 + 240 = 3765, above this box's top at 3975.
    Label7 = helpLabel(QStringLiteral("Ten en cuenta que primero tendrás que escribir el programa "
                                      "entero y luego ejecutarlo para llevar a cabo la misión. Ten "
                                      "cuidado, pues si introduces un comando equivocado puedes "
                                      "fracasar con la misión o incluso destruir la sonda."),
                       225, 3975, 6540, 990, heading, this);
    Label10 = helpLabel(QStringLiteral("Escribe un comando en cada línea. No dejes líneas en "
                                       "blanco. Una vez terminado el programa pulsa en el botón "
                                       "Ejecutar para ver el resultado."),
                        225, 5100, 6540, 990, heading, this);

    Command1 = new QPushButton(QStringLiteral("ACEPTAR"), this);
    Command1->setGeometry(twips::rect(2100, 6225, 2940, 390));
    Command1->setFont(fonts::gameFont(QStringLiteral("Arial Black"), 8.25, fonts::Bold));
    // With the focus here the page can be closed from the keyboard as soon as it opens.
    Command1->setFocus();
    // accept() ends the exec() inside showModal(). Escape is swallowed by ModalWindow, so the page
    // closes by this button or the close box.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}
