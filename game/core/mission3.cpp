// Mission 3: photograph the small stone, pick it up and drop it into the capsule.
// prueba: 0 lying, 1 photographed, 2 carried by the probe.

#include "game/core/vorun.h"

#include "game/core/messages.h"

namespace {

// Places of the probe's left edge, in twips.
constexpr float start = 4600;                          // facing left
constexpr float stone = 750;                           // the stone's left edge
constexpr float besideStone = start - 4 * Vorun::paso; // four steps left of the start
constexpr float besideCapsule = start + Vorun::paso;   // one step right of it
constexpr float stoneFront = 600;                      // here or left of it the probe hits the stone
constexpr float capsuleFront = 6000;                   // beyond it the probe hits the capsule

} // namespace

void Vorun::setUpMission3()
{
    Image3.setLeft(stone);
    Image3.setVisible(true);
    Image2.setLeft(start);
    loadPicture(Image4, QStringLiteral("\\capsula.bmp"));
    lowerAndShowImage4();
}

void Vorun::resetMission3()
{
    Image2.setVisible(true);
    Image3.setVisible(true);
    Image3.setLeft(stone);
    Image2.setLeft(start);
    emptyProgram();
    giro = QStringLiteral("izquierda");
    prueba = 0;
}

qint16 Vorun::Comprueba3(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > capsuleFront)
            return fail(messages::crashCapsule);
    } else if (comando == QLatin1String("AVANZARI")) {
        stepLeft();
        if (!(Image2.left() > stoneFront) && prueba < 2)
            return fail(messages::crashRock);
        if (lostBeyondEdge())
            return fallida;
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        showCommandPicture(comando);
        if (Image2.left() == besideStone && facingLeft()) {
            if (prueba == 0)
                prueba = 1;
            return pendiente;
        }
        if (facingRight())
            return fail(messages::photoOfGround);
        return fail(messages::comeNearer);
    } else if (comando == QLatin1String("RECOGEOB")) {
        showCommandPicture(comando);
        const bool atStone = Image2.left() == besideStone && facingLeft();
        if (atStone && prueba == 1) {
            prueba = 2;
            Image3.setVisible(false);
            return pendiente;
        }
        if (atStone && prueba == 0)
            return fail(QStringLiteral("No le hiciste la foto a la roca. La misión queda abortada"));
        return fail(QStringLiteral("No hay ningún objeto para recoger aquí. Quizás debas cambiar "
                                   "la posición de la sonda. Misión abortada"));
    } else if (comando == QLatin1String("SUELTAOB")) {
        showCommandPicture(comando);
        if (prueba < 2)
            return fail(QStringLiteral("No hay objeto para soltar. Misión Abortada"));
        if (Image2.left() == besideCapsule && facingRight())
            return completada;
        dropStone(Image3, 800, -500);
        return fail(QStringLiteral("Se soltó el objeto en una posición errónea. Misión Abortada"));
    }
    return pendiente;
}
