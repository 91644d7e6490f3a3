// Mission 5: pick up the small stone, take three photographs of the big stone,
// then drop the small stone.
// prueba: 0 the small stone on the ground, 1 carried, 2 to 4 carried with one
// to three photographs taken.

#include "game/core/vorun.h"

#include "game/core/messages.h"

namespace {

// Places of the probe's left edge, in twips.
constexpr float start = 2200;                              // facing left
constexpr float smallStone = 4900;                         // the small stone's left edge
constexpr float besideSmallStone = start + 2 * Vorun::paso; // facing right
constexpr float besideBigStone = start + 4 * Vorun::paso;   // facing right
constexpr float smallStoneFront = 4950;                    // beyond it the probe hits the small stone
constexpr float bigStoneFront = 6000;                      // beyond it the probe hits the big stone

} // namespace

void Vorun::setUpMission5()
{
    loadPicture(Image4, QStringLiteral("\\piedragrande.bmp"));
    lowerAndShowImage4();
    Image3.setLeft(smallStone);
    Image3.setVisible(true);
    Image5.setVisible(false);
    Image2.setLeft(start);
}

void Vorun::resetMission5()
{
    Image2.setVisible(true);
    Image3.setVisible(true);
    Image3.setLeft(smallStone);
    Image2.setLeft(start);
    emptyProgram();
    giro = QStringLiteral("izquierda");
    prueba = 0;
}

qint16 Vorun::Comprueba5(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        // While the small stone lies on the ground the probe looks one step ahead.
        if (prueba == 0 && float(Image2.left() + paso) > smallStoneFront)
            return fail(messages::crashRock);
        if (Image2.left() > bigStoneFront)
            return fail(messages::crashRock);
    } else if (comando == QLatin1String("AVANZARI")) {
        stepLeft();
        if (lostBeyondEdge())
            return fallida;
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        showCommandPicture(comando);
        if (Image2.left() == besideBigStone && facingRight()) {
            if (prueba >= 1 && prueba <= 3)
                prueba = prueba + 1;
            return pendiente;
        }
        return fail(QStringLiteral("La foto no se hizo correctamente. Misión abortada"));
    } else if (comando == QLatin1String("RECOGEOB")) {
        showCommandPicture(comando);
        if (Image2.left() == besideSmallStone && facingRight() && prueba == 0) {
            prueba = 1;
            Image3.setVisible(false);
            return pendiente;
        }
        if (prueba >= 2)
            return fail(QStringLiteral("No se pueden recoger más objetos. Misión abortada"));
        return fail(QStringLiteral("No se pudo recoger ningún objeto. Misión abortada"));
    } else if (comando == QLatin1String("SUELTAOB")) {
        showCommandPicture(comando);
        if (prueba == 4)
            return completada;
        if (prueba == 0)
            return fail(QStringLiteral("No hay nada que soltar"));
        dropStone(Image3, 900, -100);
        return fail(QStringLiteral("No se debe soltar la piedra hasta hacer las tres fotos"));
    }
    return pendiente;
}
