/*
 * Asks a yes-or-no question over a picture and leaves the answer in vorun.salida. A click on
 * either answer stores "si" or "no" and closes the window, so the caller can read it once
 * showModal() returns. Mouse moves only recolour the two answers: each lights up under the
 * pointer, and the picture around them puts both back.
 */
#include "windows/frmsalir.h"

#include "assets/artwork.h"
#include "game/core/vorun.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"

#include <QGuiApplication>
#include <QPixmap>

namespace {

// A text over the picture, in the system colour of highlighted text until the mouse says otherwise.
Label *answerLabel(const QString &text, float left, float top, float width, float height,
                   QWidget *parent)
{
    auto *label = new Label(text, left, top, width, height, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(fonts::gameFont(QStringLiteral("Impact"), 14.25, fonts::Italic));
    // This colour holds only until the first move over the picture, which sets a fixed one
    // instead.
    label->setTextColour(QGuiApplication::palette().color(QPalette::HighlightedText));
    return label;
}

} // namespace

frmSalir::frmSalir(Vorun &vorun, QWidget *parent)
    : ModalWindow(QStringLiteral("Salir"), 3900, 2700, 4635, 4290, parent), vorun(vorun)
{
    // Created back to front: the three texts lie over the picture, whose right
    // edge the window cuts off.
    Image1 = new Label(QString(), 0, 0, 4665, 4290, this);
    Image1->setPixmap(QPixmap::fromImage(artwork::exitLander()));
    // Stretches the picture to the label's 311 by 286 pixels; the window is 309 wide, so two
    // columns fall outside.
    Image1->setScaledContents(true);

    Label1 = answerLabel(QStringLiteral("¿Seguro que deseas abandonar el juego?"), 375, 225, 3990,
                         690, this);
    Label1->setWordWrap(true);
    Label2 = answerLabel(QStringLiteral("SI"), 75, 3675, 840, 465, this);
    Label3 = answerLabel(QStringLiteral("NO"), 3675, 3675, 840, 465, this);

    connect(Label2, &Label::clicked, this, &frmSalir::Label2_Click);
    connect(Label3, &Label::clicked, this, &frmSalir::Label3_Click);
    connect(Label2, &Label::mouseMoved, this, &frmSalir::Label2_MouseMove);
    connect(Label3, &Label::mouseMoved, this, &frmSalir::Label3_MouseMove);
    // Only the picture's moves are connected, so a click on it does nothing.
    connect(Image1, &Label::mouseMoved, this, &frmSalir::Image1_MouseMove);
}

void frmSalir::Label2_Click()
{
    // Stored before accept() ends the modal loop. The close box passes through neither click slot
    // and leaves salida as it was.
    vorun.salida = QStringLiteral("si");
    accept();
}

void frmSalir::Label3_Click()
{
    vorun.salida = QStringLiteral("no");
    accept();
}

void frmSalir::Label2_MouseMove()
{
    Label2->setTextColour(fromBgr(0x000000FF));
}

void frmSalir::Label3_MouseMove()
{
    Label3->setTextColour(fromBgr(0x000000FF));
}

// Labels report moves but not the pointer leaving them, so the picture beneath stands in for that.
// It cannot tell which answer was left, hence both are reset.
void frmSalir::Image1_MouseMove()
{
    Label3->setTextColour(fromBgr(0x00FFFFFF));
    Label2->setTextColour(fromBgr(0x00FFFFFF));
}
