#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

// Every picture of the game, painted by code. Each function paints a fresh
// image of a fixed pixel size; none of them draws text, so they work under the
// offscreen platform as well as on a desktop.
namespace artwork {

// The picture files the game reads from its own folder at run time: their
// names (no leading backslash) and, for each name, its picture (a null image
// for any other name). All of them are opaque RGB32 images.
QStringList pictureFileNames();
QImage pictureFile(const QString &name);

// Writes every picture file into folder as a 24-bit BMP, creating the folder
// if needed. Returns false if any file could not be written.
bool writePictureFiles(const QString &folder);

// Pictures the windows carry inside the program. All are opaque RGB32 but the
// icon (Indexed8) and the hand cursor (ARGB32).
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
