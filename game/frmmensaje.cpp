/*
 * Builds the red failure window: picture and frame on the right, heading and reason on the left.
 * The constructor leaves the reason empty, so Label1 needs its text before the window is shown.
 */
#include "game/frmmensaje.h"

#include "assets/artwork.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/shape.h"
#include "widgets/twips.h"

#include <QKeyEvent>
#include <QPixmap>

frmMensaje::frmMensaje(QWidget *parent)
    : ModalWindow(QStringLiteral("Fallo en la misión"), 2535, 2460, 7005, 3345, parent)
{
    // The colour is in BGR order, with red in the low byte, so 0x000000FF is pure red.
    const QColor red = fromBgr(0x000000FF);
    setBackgroundColour(red);

    // Created back to front, so each lies over the ones before it.
    Image1 = new QLabel(this);
    Image1->setGeometry(twips::rect(3750, 75, 3060, 3075));
    Image1->setPixmap(QPixmap::fromImage(artwork::crashedRocket()));
    Image1->setScaledContents(true);

    // Slightly larger than the picture, 3090 against 3060 by 3075, so the frame's right and bottom
    // edges fall just outside it.
    Shape1 = Shape::rectangle(3750, 75, 3090, 3090, 2, Qt::black, this);

    Label1 = new Label(QString(), 225, 675, 3315, 2415, this);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setBackgroundColour(red);
    Label1->setSingleBorder();
    Label1->setFont(fonts::gameFont(QStringLiteral("Arial"), 11.25, fonts::Bold));

    Label2 = new Label(QStringLiteral("ERROR!!"), 225, 75, 3315, 465, this);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setBackgroundColour(red);
    Label2->setFont(fonts::gameFont(QStringLiteral("Arial"), 14.25, fonts::Bold));
}

// The base class is not called, so its own handling of keys never runs.
void frmMensaje::keyPressEvent(QKeyEvent *event)
{
    // Neither Escape nor Enter closes it: the player reads the reason and closes it.
    event->accept();
}
