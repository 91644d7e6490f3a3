#pragma once

#include <QtGlobal>

// The layout in which renderpictures writes a picture to be compiled into the
// game and artwork.cpp reads it back: this header, the colour table (colours
// QRgb values), then the rows as QImage holds them, all in the byte order of
// the machine that builds.
struct RawPictureHeader
{
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;   // a QImage::Format
    quint32 colours;  // entries in the colour table, 0 for none
};
