#pragma once

#include <QByteArray>

// Walks the blocks of a GIF file held in memory to its trailer: Qt's reader
// shows a GIF file cut short with the missing part black.
namespace gifcheck {

// Whether data begins as a GIF file and ends before its trailer. A file that
// begins otherwise, or holds a block of no known kind, is left to the reader.
bool cutShort(const QByteArray &data);

} // namespace gifcheck
