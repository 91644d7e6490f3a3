#include "widgets/jpegcheck.h"

namespace jpegcheck {
namespace {

constexpr uchar startOfImage = 0xd8;
constexpr uchar endOfImage = 0xd9;

// Markers without a length: restarts, TEM, a second start of image, and the
// zero after a data byte FF. The entropy-coded data after each scan's header
// holds FF only before a zero or a restart marker, so the search for the next
// marker passes over it, and over each scan of a progressive file.
bool standsAlone(uchar marker)
{
    return (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01 || marker == startOfImage
           || marker == 0x00;
}

} // namespace

bool cutShort(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    if (size < 2 || p[0] != 0xff || p[1] != startOfImage)
        return false;
    qint64 at = 2;
    for (;;) {
        // The next marker: like libjpeg, skip stray bytes before it and the
        // fill bytes (FF) before its code.
        while (at < size && p[at] != 0xff)
            ++at;
        while (at < size && p[at] == 0xff)
            ++at;
        if (at >= size)
            return true;
        const uchar marker = p[at++];
        if (marker == endOfImage)
            return false;
        if (standsAlone(marker))
            continue;
        // A segment, its length counting itself: an EXIF thumbnail inside one,
        // with its own end of image, is passed over whole.
        if (at + 2 > size)
            return true;
        const qint64 length = p[at] << 8 | p[at + 1];
        if (length < 2)
            return false;
        at += length;
        if (at > size)
            return true;
    }
}

} // namespace jpegcheck
