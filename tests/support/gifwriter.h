#pragma once

#include <QByteArray>
#include <QImage>

// Writes a picture as a GIF file, for the picture-file tests: Qt reads GIF
// files but has no writer for them.
namespace gifwriter {

struct File {
    QByteArray bytes;
    QImage expected;        // RGB32: the picture in the file's 256 colours at most
    qsizetype tableAt = 0;  // where the global colour table begins
    qsizetype dataAt = 0;   // where the image's LZW data begins
};

// A GIF89a file: the picture brought down to at most 256 colours in a global
// colour table, a comment and a graphic control extension, and one image whose
// LZW codes are the colour indexes themselves, nine bits each, with a clear
// code often enough that the code size never grows.
File write(const QImage &picture);

} // namespace gifwriter
