// Mission 4: carry the two small stones into the capsule, one at a time, in order.
// prueba: 0 nothing carried, 1 the first stone carried, 2 the first delivered,
// 3 the second carried.

#include "vorun.h"

#include "messages.h"

// Carries out one command of mission 4, with prueba telling which stone is carried or delivered.
// It rises by one at each pick-up and at the first delivery, and the second delivery completes the
// mission. The same value decides how far left the probe may go, because a stone still lying there
// blocks the way.
qint16 Vorun::Comprueba4(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        if (Image2.left() > 6000)
            return fail(messages::crashCapsule);
    } else if (comando == QLatin1String("AVANZARI")) {
        stepLeft();
        const float left = Image2.left();
        // A step left from 5400 gives 4600, which fails while the first stone lies there but
        // passes once it is carried.
        if (!(left > 4750) && prueba == 0)
            return fail(messages::crashRock);
        // The second stone sets the next limit: from 4600 a step gives 3800 and fails unless
        // prueba is 3.
        if (!(left > 3950) && prueba < 3)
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
        // This local hides the member function facingLeft() inside this branch, so here the name
        // is a plain bool and cannot be called.
        const bool facingLeft = giro == QLatin1String("izquierda");
        if (left == 5400 && facingLeft && prueba == 0) {
            prueba = 1;
            Image5.setVisible(false);
            return pendiente;
        }
        if (left == 4600 && facingLeft && prueba == 2) {
            prueba = 3;
            Image3.setVisible(false);
            return pendiente;
        }
        // With prueba 1 the probe stands at the second stone still holding the first, which must
        // be delivered before another is lifted.
        if (left == 4600 && facingLeft && prueba < 2)
            return fail(QStringLiteral(
                "No se soltó la primera piedra. La sonda no puede llevar dos objetos"));
        return fail(QStringLiteral("No se pudo recoger nada."));
    } else if (comando == QLatin1String("SUELTAOB")) {
        showCommandPicture(comando);
        const bool atCapsule = Image2.left() == 5400 && facingRight();
        if (atCapsule && prueba == 1) {
            // Returning pendiente leaves the program running for the second trip.
            prueba = 2;
            return pendiente;
        }
        if (atCapsule && prueba == 3)
            return completada;
        if (prueba == 1 || prueba == 3) {
            // An odd prueba means a stone is in hand: 1 is the one shown by Image5, 3 the one
            // shown by Image3.
            dropStone(prueba == 1 ? Image5 : Image3, 900, -100);
            return fail(QStringLiteral("La piedra se soltó en lugar incorrecto. Misión abortada"));
        }
        // Reached only with prueba 0 or 2, when the probe carries nothing.
        return fail(QStringLiteral("No hay objeto que soltar."));
    }
    return pendiente;
}
