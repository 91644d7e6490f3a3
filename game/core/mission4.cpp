// Mission 4: carry the two small stones into the capsule, one at a time, in order.
// prueba: 0 nothing carried, 1 the first stone carried, 2 the first delivered,
// 3 the second carried.

#include "game/core/vorun.h"

#include "game/core/messages.h"

namespace {

// Places of the probe's left edge, in twips. Image5 is the first stone,
// Image3 the second.
constexpr float start = 5400;                          // facing right, beside the capsule
constexpr float besideCapsule = start;
constexpr float firstStone = 5000;                     // the first stone's left edge
constexpr float secondStone = 4150;                    // the second stone's left edge
constexpr float besideFirstStone = start;              // facing left
constexpr float besideSecondStone = start - Vorun::paso;
constexpr float firstStoneFront = 4750;                // here or left of it the probe hits the first stone
constexpr float secondStoneFront = 3950;               // and here the second
constexpr float capsuleFront = 6000;                   // beyond it the probe hits the capsule

} // namespace

void Vorun::setUpMission4()
{
    loadPicture(Image4, QStringLiteral("\\capsula.bmp"));
    lowerAndShowImage4();
    Image3.setLeft(secondStone);
    Image3.setVisible(true);
    Image5.setLeft(firstStone);
    Image5.setVisible(true);
    Image2.setLeft(start);
}

void Vorun::resetMission4()
{
    Image2.setVisible(true);
    Image3.setVisible(true);
    Image5.setVisible(true);
    Image3.setLeft(secondStone);
    Image5.setLeft(firstStone);
    Image2.setLeft(start);
    emptyProgram();
    giro = QStringLiteral("derecha");
    prueba = 0;
}

qint16 Vorun::Comprueba4(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > capsuleFront)
            return fail(messages::crashCapsule);
    } else if (comando == QLatin1String("AVANZARI")) {
        stepLeft();
        const float left = Image2.left();
        if (!(left > firstStoneFront) && prueba == 0)
            return fail(messages::crashRock);
        if (!(left > secondStoneFront) && prueba < 3)
            return fail(QStringLiteral("La ha chocado con la roca!!!"));
        if (lostBeyondEdge())
            return fallida;
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        // No photographs in this mission: it fails at once, without a picture
        // or a progress window.
        return fail(QStringLiteral("En esta misión no es necesario hacer fotos. Misión abortada."));
    } else if (comando == QLatin1String("RECOGEOB")) {
        showCommandPicture(comando);
        const float left = Image2.left();
        if (left == besideFirstStone && facingLeft() && prueba == 0) {
            prueba = 1;
            Image5.setVisible(false);
            return pendiente;
        }
        if (left == besideSecondStone && facingLeft() && prueba == 2) {
            prueba = 3;
            Image3.setVisible(false);
            return pendiente;
        }
        if (left == besideSecondStone && facingLeft() && prueba < 2)
            return fail(QStringLiteral(
                "No se soltó la primera piedra. La sonda no puede llevar dos objetos"));
        return fail(QStringLiteral("No se pudo recoger nada."));
    } else if (comando == QLatin1String("SUELTAOB")) {
        showCommandPicture(comando);
        const bool atCapsule = Image2.left() == besideCapsule && facingRight();
        if (atCapsule && prueba == 1) {
            prueba = 2;
            return pendiente;
        }
        if (atCapsule && prueba == 3)
            return completada;
        if (prueba == 1 || prueba == 3) {
            dropStone(prueba == 1 ? Image5 : Image3, 900, -100);
            return fail(QStringLiteral("La piedra se soltó en lugar incorrecto. Misión abortada"));
        }
        return fail(QStringLiteral("No hay objeto que soltar."));
    }
    return pendiente;
}
