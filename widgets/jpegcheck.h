#pragma once

#include <QByteArray>

// Walks the marker segments of a JPEG file held in memory to its end-of-image
// marker: Qt's reader shows a JPEG file cut short with the missing part grey.
namespace jpegcheck {

// Whether data begins as a JPEG file and ends before its end-of-image marker.
// A file that begins otherwise, or whose segments make no sense, is left to the reader.
bool cutShort(const QByteArray &data);

} // namespace jpegcheck
