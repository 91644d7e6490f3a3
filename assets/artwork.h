#pragma once

#include <QImage>
#include <QPoint>

// The pictures the windows carry inside the program. They are drawn in the
// picture files of assets/ and rendered when the game is built; each function
// returns its picture as compiled in, without decoding or painting. All are
// opaque RGB32 but the icon (Indexed8) and the hand cursor (ARGB32).
namespace artwork {

QImage landscape();         // 702 x 449, as fondovorun.bmp
QImage probe();             // 120 x 110, as sonda1.bmp
QImage smallStone();        // 61 x 42
QImage bigStone();          // 90 x 106, as piedragrande.bmp
QImage icon();              // 48 x 48, 256 colours, the program icon
QImage crashedRocket();     // 249 x 255
QImage successPlanet();     // 718 x 399
QImage splashPhoto();       // 576 x 404
QImage exitLander();        // 393 x 388
QImage finaleBackground();  // 702 x 449, the landscape with a black line at rows 382-383
QImage handCursor();        // 32 x 32 ARGB32, transparent around the hand

// Where the hand cursor points: the tip of its index finger.
QPoint handCursorHotSpot();

} // namespace artwork
