// Mission 1: come six steps nearer the stone and photograph it.

#include "game/core/vorun.h"

#include "game/core/messages.h"

namespace {

// Places of the probe's left edge, in twips.
constexpr float start = 600;                          // facing right
constexpr float stone = 6525;                         // the stone's left edge
constexpr float photoSpot = start + 6 * Vorun::paso;  // right before the stone
constexpr float stoneFront = 6000;                    // beyond it the probe hits the stone

} // namespace

void Vorun::setUpMission1()
{
    // After the finale mission 1 looks as it did at start-up: its stone back
    // in place, the big stone or capsule and the second stone gone.
    Image3.setLeft(stone);
    Image3.setVisible(true);
    Image4.setVisible(false);
    Image5.setVisible(false);
}

void Vorun::resetMission1()
{
    Image2.setVisible(true);
    Image2.setLeft(start);
    emptyProgram();
    giro = QStringLiteral("derecha");
}

qint16 Vorun::Comprueba1(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > stoneFront)
            return fail(messages::crashRock);
    } else if (comando == QLatin1String("AVANZARI")) {
        stepLeft();
        if (lostBeyondEdge())
            return fallida;
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        showCommandPicture(comando);
        if (Image2.left() == photoSpot && facingRight())
            return completada;
        if (facingLeft())
            return fail(messages::photoOfGround);
        return fail(messages::comeNearer);
    } else if (comando == QLatin1String("RECOGEOB")) {
        showCommandPicture(comando);
        return fail(messages::nothingToPickUp);
    } else if (comando == QLatin1String("SUELTAOB")) {
        showCommandPicture(comando);
        return fail(messages::nothingToDrop);
    }
    return pendiente;
}
