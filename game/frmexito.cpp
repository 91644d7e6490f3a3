/*
 * Builds the modal success window whole in its constructor and ends it with accept() when the
 * button is clicked. The success text starts empty, so it has to be set on Label1 before the
 * window is shown.
 */
#include "game/frmexito.h"

#include "assets/artwork.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"

#include <QPixmap>
#include <QPushButton>

frmexito::frmexito(QWidget *parent)
    : ModalWindow(QStringLiteral("Misión Completada!!!"), 2535, 2460, 7440, 4230, parent)
{
    // Created first, so that the text and the button, its later siblings, lie over the picture.
    Image1 = new QLabel(this);
    Image1->setGeometry(twips::rect(0, 0, 7440, 4215));
    Image1->setPixmap(QPixmap::fromImage(artwork::successPlanet()));
    Image1->setScaledContents(true);

    Label1 = new Label(QString(), 2700, 150, 4515, 615, this);
    Label1->setWordWrap(true);
    Label1->setFont(fonts::gameFont(QStringLiteral("Impact"), 14.25, fonts::Italic));

    Command1 = new QPushButton(QStringLiteral("Siguiente Misión "), this);
    Command1->setGeometry(twips::rect(5775, 3825, 1590, 315));
    Command1->setFont(fonts::gameFont(QStringLiteral("Arial"), 8.25, fonts::Bold));
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &frmexito::Command1_Click);
}

void frmexito::Command1_Click()
{
    accept();
}
