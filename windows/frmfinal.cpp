#include "windows/frmfinal.h"

#include "assets/artwork.h"
#include "game/core/walkingcycle.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/pictureboxview.h"
#include "widgets/picturefiles.h"
#include "widgets/twips.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr qint16 leftTurn = 400;    // where the probe turns right again
constexpr qint16 rightTurn = 5400;  // where it turns left
constexpr qint16 stride = 100;      // how far it walks in a tick

} // namespace

frmfinal::frmfinal(QWidget *parent)
    : ModalWindow(QStringLiteral("Bien Hecho!"), 2760, 1515, 6405, 6285, parent),
      probe(QStringLiteral("Image2"), 150, 4725, 975, 975, true, artwork::probe()),
      background(artwork::finaleBackground())
{
    // Created back to front: the probe behind the texts, which never reach down to it.
    Image2 = new PictureBoxView(probe, this);
    Image2->observeBox();
    Image2->setCursor(QCursor(QPixmap::fromImage(artwork::handCursor()),
                              artwork::handCursorHotSpot().x(), artwork::handCursorHotSpot().y()));
    connect(Image2, &PictureBoxView::clicked, this, &frmfinal::Image2_Click);

    Label1 = new Label(QStringLiteral("Bien Hecho!!!"), 225, 375, 5940, 540, this);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextColour(fromBgr(0x00FFFFFF));
    Label1->setFont(fonts::gameFont(QStringLiteral("Impact"), 20.25, fonts::Italic));

    Label2 = new Label(QStringLiteral("Todas las misiones fueron terminadas con éxito. Eres un "
                                      "gran programador!!!"),
                       225, 1050, 5940, 915, this);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setTextColour(fromBgr(0x00FFFFFF));
    Label2->setFont(fonts::gameFont(QStringLiteral("Arial Black"), 12));

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &frmfinal::Timer1_Timer);

    Form_Load();
}

void frmfinal::showModal()
{
    Form_Load();
    Timer1.start();
    ModalWindow::showModal();
    Timer1.stop();
}

void frmfinal::Form_Load()
{
    fotograma = 0;
    sentido = QStringLiteral("derecha");
    posicion = leftTurn;
    // Until the first tick the probe stands at its stored place with its stored picture.
    probe.setLeft(150);
    probe.setPicture(QString(), artwork::probe());
}

void frmfinal::Timer1_Timer()
{
    fotograma = fotograma + 1;

    if (sentido == QLatin1String("derecha") && posicion == rightTurn)
        sentido = QStringLiteral("izquierda");
    else if (sentido == QLatin1String("izquierda") && posicion == leftTurn)
        sentido = QStringLiteral("derecha");

    probe.setLeft(posicion);

    if (sentido == QLatin1String("derecha"))
        posicion = posicion + stride;
    else if (sentido == QLatin1String("izquierda"))
        posicion = posicion - stride;

    showWalkingFrame(fotograma, sentido, probe, picturefiles::readOrQuit);
}

void frmfinal::Image2_Click()
{
    accept();
}

void frmfinal::paintEvent(QPaintEvent *)
{
    // The landscape at its own size from the top-left corner, cut off at the window's edges.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), background);
}
