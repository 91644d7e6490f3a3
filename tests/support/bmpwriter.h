#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Writes a picture as a BMP file in one of the kinds a BMP reader meets, and
// gives the picture a whole file of that kind holds: the source itself, or
// the source with its colours brought down to what the kind stores.
namespace bmpwriter {

enum class Variant {
    Plain24,        // the game's own kind: 24 bits, bottom-up
    TopDown24,
    Rgb32,
    TopDown32,
    Rgb16,          // 5-5-5
    BitFields16,    // 5-6-5
    BitFields32,    // blue, green and red in the top three bytes
    Palette8,
    TopDown8,
    Palette4,
    Palette1,
    Rle8,
    Rle4,
    Os2Header24,    // the 64-byte header
    V4Header24,
    V5Header32,     // bit fields with an alpha channel, all opaque
    V5TopDown16,    // 5-6-5 bit fields in the header
    CoreHeader24,   // the old 12-byte header
    CoreHeader8,    // its palette of three bytes a colour
    Gap8,           // bytes left unused between the palette and the pixels
    V5ProfileAfter24,   // an embedded colour profile after the pixels
    V5ProfileBefore24,  // the profile between the header and the pixels
    Palette1Narrow,     // cropped to 32n + 5 pixels wide, so rows end inside a word
    V4BitFields16,      // 5-6-5 bit fields in the V4 header
    Rle4Alternating,    // runs of two colours taking turns
    Rle8Moves,          // parts of the picture moved over, left in colour 0
};

QList<Variant> variants();
QString nameOf(Variant variant);

struct File {
    QByteArray bytes;
    QImage expected;        // RGB32
    qsizetype pixelsAt = 0; // where the pixels begin
};

File write(const QImage &picture, Variant variant);

} // namespace bmpwriter
