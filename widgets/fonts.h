#pragma once

#include <QFont>
#include <QString>

// The game's four font families ("Arial", "Arial Black", "Impact", "MS Sans
// Serif") mapped onto free faces of the same kind, weight included.
namespace fonts {

enum Style { Regular = 0, Bold = 1, Italic = 2 };

// A font of one of the four families at a size in points, drawn at 15 twips a
// pixel whatever the screen's resolution.
QFont gameFont(const QString &family, qreal points, int style = Regular);

// The face a family is drawn in.
QString faceFor(const QString &family);

// Installs the mapping and the default font ("MS Sans Serif" 8.25) for the application.
void install();

} // namespace fonts
