// Mission 5: pick up the small stone, take three photographs of the big stone,
// then drop the small stone.
// prueba: 0 the small stone on the ground, 1 carried, 2 to 4 carried with one
// to three photographs taken.

#include "vorun.h"

#include "messages.h"

qint16 Vorun::Comprueba5(const QString &comando)
{
    if (comando == QLatin1String("AVANZARD")) {
        stepRight();
        // While the small stone lies on the ground the probe looks one step ahead.
        if (prueba == 0 && float(Image2.left() + paso) > 4950)
            return fail(messages::crashRock);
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
        if (Image2.left() == 5400 && facingRight()) {
            if (prueba >= 1 && prueba <= 3)
                prueba = prueba + 1;
            return pendiente;
        }
        return fail(QStringLiteral("La foto no se hizo correctamente. Misión abortada"));
    } else if (comando == QLatin1String("RECOGEOB")) {
        showCommandPicture(comando);
        if (Image2.left() == 3800 && facingRight() && prueba == 0) {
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
