// Mission 2: photograph the small stone first, then the big stone.
// prueba: 0 the small stone not yet photographed, 1 photographed.

#include "game/core/vorun.h"

#include "game/core/messages.h"

namespace {

// Places of the probe's left edge, in twips.
constexpr float start = 2200;                             // facing right
constexpr float smallStone = 750;                         // the small stone's left edge
constexpr float besideSmallStone = start - Vorun::paso;   // one step left of the start
constexpr float besideBigStone = start + 4 * Vorun::paso; // four steps right of it
constexpr float smallStoneFront = 600;                    // here or left of it the probe hits it
constexpr float bigStoneFront = 6000;                     // beyond it the probe hits the big stone

} // namespace

void Vorun::setUpMission2()
{
    Image3.setLeft(smallStone);
    Image2.setLeft(start);
    lowerAndShowImage4();
}

void Vorun::resetMission2()
{
    Image2.setVisible(true);
    Image2.setLeft(start);
    Image3.setVisible(true);
    emptyProgram();
    giro = QStringLiteral("derecha");
    prueba = 0;
}

qint16 Vorun::Comprueba2(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > bigStoneFront)
            return fail(messages::crashRock);
    } else if (comando == QLatin1String("AVANZARI")) {
        // The small stone stops the probe before it can reach the edge.
        stepLeft();
        if (!(Image2.left() > smallStoneFront))
            return fail(messages::crashRock);
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        showCommandPicture(comando);
        const float left = Image2.left();
        if (left == besideSmallStone && facingLeft()) {
            prueba = 1;
            return pendiente;
        }
        if (left == besideSmallStone && facingRight())
            return fail(messages::photoOfGround);
        if (left == besideBigStone && facingRight() && prueba == 0)
            return fail(QStringLiteral("Se te olvido hacer una foto a la piedra pequeña"));
        if (left == besideBigStone && facingRight() && prueba == 1)
            return completada;
        if (left == besideBigStone && facingLeft())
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
