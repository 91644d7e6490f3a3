// Mission 1: come six steps nearer the stone and photograph it.

#include "vorun.h"

#include "messages.h"

// Carries out one command of mission 1 and returns how the mission then stands. A move is made
// first and its new position judged afterwards: from 5400 one more step of 800 gives 6200, past
// the limit of 6000, and fails. A photograph completes the mission only at exactly 5400 facing
// right, and any other ends it. An unknown command changes nothing and returns pendiente.
qint16 Vorun::Comprueba1(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > 6000)
            return fail(messages::crashRock);
    } else if (comando == QLatin1String("AVANZARI")) {
        stepLeft();
        if (lostBeyondEdge())
            return fallida;
    } else if (comando == QLatin1String("HACEGIRO")) {
        turn();
    } else if (comando == QLatin1String("HACEFOTO")) {
        showCommandPicture(comando);
        if (Image2.left() == 5400 && facingRight())
            return completada;
        if (giro == QLatin1String("izquierda"))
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
