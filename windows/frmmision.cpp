/*
 * Shows a number and its matching text in a window that is filled once, while it is being
 * constructed. The constructor lays out empty labels and the button first, then reads vorun.mision
 * and sets the caption and both texts from it. It keeps no reference to vorun, so a later change
 * of mission needs a new window.
 */
#include "windows/frmmision.h"

#include "game/core/vorun.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"

#include <QPushButton>

namespace {

// The number follows the sign directly: 3 gives "MISIÓN Nº3".
QString titleOf(qint16 mision)
{
    return QStringLiteral("MISIÓN Nº") + QString::number(mision);
}

// The goal of each mission, as the briefing words it.
QString objectiveOf(qint16 mision)
{
    // Each case returns its text at once, so none runs into the next. A further mission needs a
    // case of its own here.
    switch (mision) {
    case 1:
        return QStringLiteral("El objetivo es hacer que la sonda tome fotos de la piedra. Para "
                              "ello acerca la sonda unos seis metros y luego activa la cámara. ");
    case 2:
        return QStringLiteral("El objetivo es hacer una foto de la piedra pequeña y luego una "
                              "foto de la piedra grande. En este orden. ");
    case 3:
        return QStringLiteral("El objetivo es hacer una foto de la piedra pequeña. A "
                              "continuación recogerla con el brazo mecánico y por último soltar "
                              "la piedra en la cápsula de la derecha. ");
    case 4:
        return QStringLiteral("El objetivo de esta misión es recoger las dos piedras pequeñas y "
                              "depositarlas en la capsula. Debes hacerlo en orden. Ten en cuenta "
                              "que la sonda solo puede llevar un objeto a la vez. Procura no "
                              "soltar ninguna piedra fuera de la capsula o la misión terminará.");
    case 5:
        return QStringLiteral("El objetivo de esta misión es hacer tres fotos a la piedra "
                              "grande. Cuidado con la piedra pequeña, puedes chocar con ella. "
                              "Para evitarlo recogela del suelo. Sueltala una vez que hayas "
                              "realizado las fotos.");
    }
    // Numbers outside 1 to 5 end here with a null string: the bordered box then stays empty, while
    // the title still shows the number.
    return QString();
}

} // namespace

// The caption is empty for now, since the base class is built before the title is worked out.
frmmision::frmmision(const Vorun &vorun, QWidget *parent)
    : ModalWindow(QString(), 945, 2700, 5850, 4440, parent)
{
    setBackgroundColour(fromBgr(0x0080C0FF));

    Label1 = new Label(QString(), 150, 225, 5490, 540, this);
    // Replaces the left alignment that Label's constructor sets; Label2 keeps it.
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(fonts::gameFont(QStringLiteral("Impact"), 21.75, fonts::Italic));

    Label2 = new Label(QString(), 675, 975, 4665, 2640, this);
    // The goals are longer than a line of this box, which is 311 pixels wide, so they need
    // wrapping.
    Label2->setWordWrap(true);
    Label2->setSingleBorder();
    Label2->setFont(fonts::gameFont(QStringLiteral("Arial"), 12, fonts::Bold));

    Command1 = new QPushButton(QStringLiteral("ACEPTAR"), this);
    // 1350, 3825, 2940 and 390 twips give a button of 196 by 26 pixels at pixel (90, 255).
    Command1->setGeometry(twips::rect(1350, 3825, 2940, 390));
    Command1->setFont(fonts::gameFont(QStringLiteral("Arial Black"), 8.25, fonts::Bold));
    Command1->setFocus();
    // Closes the dialog, which lets showModal() return to its caller.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    // The mission current at this opening names the window and fills its texts.
    const QString title = titleOf(vorun.mision);
    // One string serves both the caption and the heading, so the two cannot differ.
    setWindowTitle(title);
    Label1->setText(title);
    Label2->setText(objectiveOf(vorun.mision));
}
