#include "widgets/gifcheck.h"

namespace gifcheck {
namespace {

constexpr uchar extension = 0x21;
constexpr uchar imageDescriptor = 0x2c;
constexpr uchar trailer = 0x3b;

// The bytes of the colour table that flags announce, if any.
qint64 colourTableSize(uchar flags)
{
    return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
}

} // namespace

bool cutShort(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    if (!data.startsWith("GIF87a") && !data.startsWith("GIF89a"))
        return false;
    // The logical screen descriptor and the global colour table.
    qint64 at = 6;
    if (at + 7 > size)
        return true;
    at += 7 + colourTableSize(p[at + 4]);
    // A chain of sub-blocks, each led by its size, ended by one of size 0.
    auto passSubBlocks = [&] {
        while (at < size) {
            const uchar length = p[at++];
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    for (;;) {
        if (at >= size)
            return true;
        const uchar block = p[at++];
        if (block == trailer)
            return false;
        if (block == extension) {
            ++at;  // its label
        } else if (block == imageDescriptor) {
            if (at + 9 > size)
                return true;
            at += 9 + colourTableSize(p[at + 8]);
            ++at;  // the LZW code size
        } else {
            return false;
        }
        if (!passSubBlocks())
            return true;
    }
}

} // namespace gifcheck
