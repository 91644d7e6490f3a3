#pragma once

#include <QByteArray>

// XBM and XPM files are C source: their pixels are an array between braces.
// Qt's readers show an XBM file cut short with the missing part blank, and an
// XPM file without the array's closing brace.
namespace xbmxpmcheck {

// Whether an XBM or XPM file ends before the brace that closes its array.
bool cutShort(const QByteArray &data);

} // namespace xbmxpmcheck
