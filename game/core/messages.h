/*
 * Vorun's mission rules pass these texts to fail, and lostBeyondEdge shows its own through
 * PonMensaje, so one kind of failure reads alike in every mission that has it; inline lets many
 * sources include the header and share one object per text.
 */
#pragma once

#include <QString>

// Failure texts that more than one mission shows, exactly as the player reads them.
namespace messages {

inline const QString crashRock = QStringLiteral("La sonda ha chocado con la roca!!!");
inline const QString crashCapsule = QStringLiteral("La sonda ha chocado con la cápsula!!!");
inline const QString lost =
    QStringLiteral("La sonda ha salido de nuestro radio de acción. La hemos perdido!!!");
// Mission 2 shows it only beside one of its stones, when the probe faces away from it.
inline const QString photoOfGround =
    QStringLiteral("Le estás haciendo una foto al suelo!!. La misión no terminó con éxito");
inline const QString comeNearer = QStringLiteral(
    "Deberías acercarte un poco más a la piedra. La misión no se completó con éxito");
inline const QString nothingToPickUp = QStringLiteral(
    "La misión no requiere recoger ningún objeto. La misión no se terminó con éxito.");
inline const QString nothingToDrop = QStringLiteral(
    "No hay objeto que soltar. Fallo en la sonda. La misión no se terminó con éxito.");

} // namespace messages
