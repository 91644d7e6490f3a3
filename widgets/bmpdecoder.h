#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a BMP file held in memory: 1, 4, 8, 16, 24 and 32 bits a pixel,
// bottom-up or top-down, uncompressed, RLE8, RLE4 or with bit fields, under the
// 12-byte, 40-byte, 64-byte, V4 and V5 headers. A file whose header, palette,
// pixels or colour profile stop short is refused, never shown with the rest made up.
namespace bmpdecoder {

enum class Outcome {
    Picture,   // decoded whole
    NotBmp,    // does not begin with "BM"
    Invalid,   // a header of a kind not read here, or one that makes no sense
    CutShort,  // the file ends before its header, palette, pixels or colour profile do
};

struct Result {
    Outcome outcome = Outcome::Invalid;
    QImage image;  // RGB32, or ARGB32 when the file has an alpha channel; null unless Picture
};

Result decode(const QByteArray &data);

} // namespace bmpdecoder
