// Mission 3: photograph the small stone, pick it up and drop it into the capsule.
// prueba: 0 lying, 1 photographed, 2 carried by the probe.

#include "vorun.h"

#include "messages.h"

// Carries out one command of mission 3, in which prueba may only rise from 0 to 1 by the
// photograph and from 1 to 2 by the pick-up. Each stage unlocks the next command, and a command
// given too early or in the wrong place ends the mission.
qint16 Vorun::Comprueba3(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > 6000)
            return fail(messages::crashCapsule);
    } else if (comando == QLatin1String("AVANZARI")) {
        stepLeft();
        // The stone blocks the way only until it is carried: a step from 1400 to 600 fails with
        // prueba 0 or 1, but passes with 2 and leaves the edge as the limit.
        if (!(Image2.left() > 600) && prueba < 2)
            return fail(messages::crashRock);
        if (lostBeyondEdge())
            return fallida;
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        showCommandPicture(comando);
        if (Image2.left() == 1400 && giro == QLatin1String("izquierda")) {
            // Without this test a photograph taken while carrying the stone would put prueba back
            // to 1, and SUELTAOB would then find nothing to drop.
            if (prueba == 0)
                prueba = 1;
            return pendiente;
        }
        if (facingRight())
            return fail(messages::photoOfGround);
        return fail(messages::comeNearer);
    } else if (comando == QLatin1String("RECOGEOB")) {
        showCommandPicture(comando);
        const bool besideStone = Image2.left() == 1400 && giro == QLatin1String("izquierda");
        if (besideStone && prueba == 1) {
            prueba = 2;
            Image3.setVisible(false);
            return pendiente;
        }
        if (besideStone && prueba == 0)
            return fail(QStringLiteral("No le hiciste la foto a la roca. La misión queda abortada"));
        // This also answers a second pick-up at the same place, when prueba is already 2.
        return fail(QStringLiteral("No hay ningún objeto para recoger aquí. Quizás debas cambiar "
                                   "la posición de la sonda. Misión abortada"));
    } else if (comando == QLatin1String("SUELTAOB")) {
        showCommandPicture(comando);
        if (prueba < 2)
            return fail(QStringLiteral("No hay objeto para soltar. Misión Abortada"));
        if (Image2.left() == 5400 && facingRight())
            return completada;
        // Only a carried stone gets this far, since prueba below 2 has returned above.
        dropStone(Image3, 800, -500);
        return fail(QStringLiteral("Se soltó el objeto en una posición errónea. Misión Abortada"));
    }
    return pendiente;
}
