#include "widgets/pngcheck.h"

namespace pngcheck {

bool cutShort(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    if (!data.startsWith("\x89PNG\r\n\x1a\n"))
        return false;
    // Each chunk: its length, its type, its data and a CRC of four bytes.
    qint64 at = 8;
    for (;;) {
        if (at + 8 > size)
            return true;
        const quint32 length = quint32(p[at]) << 24 | quint32(p[at + 1]) << 16
                               | quint32(p[at + 2]) << 8 | quint32(p[at + 3]);
        if (length > 0x7fffffff)
            return false;
        const bool last = data.mid(at + 4, 4) == "IEND";
        at += 12 + qint64(length);
        if (at > size)
            return true;
        if (last)
            return false;
    }
}

} // namespace pngcheck
