#pragma once

#include <QByteArray>

// Walks the chunks of a PNG file held in memory to its IEND chunk: Qt's reader
// shows a PNG file whose last chunk is cut short.
namespace pngcheck {

// Whether data begins as a PNG file and ends before its IEND chunk does. A file
// that begins otherwise, or holds a chunk longer than PNG allows, is left to the reader.
bool cutShort(const QByteArray &data);

} // namespace pngcheck
