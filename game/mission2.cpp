// Mission 2: photograph the small stone first, then the big stone.
// prueba: 0 the small stone not yet photographed, 1 photographed.

#include "vorun.h"

#include "messages.h"

// Carries out one command of mission 2, moving the probe first and then judging its new position.
// The photograph of the small stone is remembered in prueba between calls, and the one of the big
// stone completes the mission only if prueba is already 1.
qint16 Vorun::Comprueba2(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > 6000)
            return fail(messages::crashRock);
    } else if (comando == QLatin1String("AVANZARI")) {
        // The small stone stops the probe before it can reach the edge.
        stepLeft();
        // The test includes 600 itself: a step left from 1400 lands exactly there and fails, so
        // 1400 is the last position allowed on this side.
        if (!(Image2.left() > 600))
            return fail(messages::crashRock);
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        showCommandPicture(comando);
        const float left = Image2.left();
        if (left == 1400 && giro == QLatin1String("izquierda")) {
            // Photographing the small stone again just sets the same value, so a repeat does no
            // harm.
            prueba = 1;
            return pendiente;
        }
        if (left == 1400 && facingRight())
            return fail(messages::photoOfGround);
        // At 5400 facing right prueba alone decides: 0 fails for the forgotten photograph, 1
        // completes the mission.
        if (left == 5400 && facingRight() && prueba == 0)
            return fail(QStringLiteral("Se te olvido hacer una foto a la piedra pequeña"));
        if (left == 5400 && facingRight() && prueba == 1)
            return completada;
        if (left == 5400 && giro == QLatin1String("izquierda"))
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
