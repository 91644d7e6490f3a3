// What the rules of every mission do alike: the steps, the turn, the probe's
// pictures and progress texts, the boundary test and failure reporting.

#include "game/core/vorun.h"

#include "game/core/messages.h"
#include "game/core/walkingcycle.h"

void Vorun::stepRight()
{
    Retardo(QStringLiteral("Avanzando a la Derecha..."));
    Image2.setLeft(Image2.left() + paso);
}

void Vorun::stepLeft()
{
    Retardo(QStringLiteral("Avanzando a la Izquierda..."));
    Image2.setLeft(Image2.left() - paso);
}

void Vorun::turn()
{
    if (facingRight()) {
        loadPicture(Image2, QStringLiteral("\\sonda3g.bmp"));
        giro = QStringLiteral("izquierda");
    } else {
        loadPicture(Image2, QStringLiteral("\\sonda1.bmp"));
        giro = QStringLiteral("derecha");
    }
    Retardo(QStringLiteral("Girando 180 grados..."));
}

// The picture and progress window that come before the tests of a photograph,
// a pick-up or a drop.
void Vorun::showCommandPicture(const QString &comando)
{
    if (comando == QLatin1String("HACEFOTO")) {
        loadPicture(Image2, probePictureFile(QStringLiteral("sondafoto"), giro));
        Retardo(QStringLiteral("Haciendo foto del objeto..."));
    } else if (comando == QLatin1String("RECOGEOB")) {
        loadPicture(Image2, probePictureFile(QStringLiteral("sondacoge"), giro));
        Retardo(QStringLiteral("Recogiendo Objeto..."));
    } else {
        loadPicture(Image2, probePictureFile(QStringLiteral("sondacoge"), giro));
        Retardo(QStringLiteral("Soltando Objeto..."));
    }
}

// The probe is lost when a step takes it left of the landscape's edge.
bool Vorun::lostBeyondEdge()
{
    if (!(Image2.left() < Image1.left()))
        return false;
    Image2.setVisible(false);
    PonMensaje(messages::lost);
    return true;
}

qint16 Vorun::fail(const QString &mensaje)
{
    PonMensaje(mensaje);
    return fallida;
}

// A stone dropped in a wrong place lies beside the probe on the side it faces;
// it is placed before it is shown, so it is never seen at its old place.
void Vorun::dropStone(PictureBox &stone, float offsetFacingRight, float offsetFacingLeft)
{
    stone.setLeft(Image2.left() + (facingRight() ? offsetFacingRight : offsetFacingLeft));
    stone.setVisible(true);
}
