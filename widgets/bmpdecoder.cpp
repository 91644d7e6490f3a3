#include "widgets/bmpdecoder.h"

#include <QImageReader>

#include <algorithm>
#include <array>

namespace bmpdecoder {
namespace {

constexpr qint64 fileHeaderSize = 14;

// The header sizes read here: the old 12-byte one, the usual 40-byte one, the
// 64-byte OS/2 one (its first 40 bytes read as the usual one), V4 and V5.
constexpr quint32 coreHeader = 12;
constexpr quint32 infoHeader = 40;
constexpr quint32 os2Header = 64;
constexpr quint32 v4Header = 108;
constexpr quint32 v5Header = 124;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// The largest picture read: as many pixels as Qt's own reader takes.
constexpr qint64 maxPixels = qint64(16384) * 16384;

using Palette = std::array<QRgb, 256>;

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

Result refused(Outcome outcome)
{
    Result result;
    result.outcome = outcome;
    return result;
}

struct Header {
    quint32 size = 0;
    qint64 width = 0;
    qint64 height = 0;  // negative for a top-down picture
    quint32 planes = 0;
    quint32 bits = 0;
    quint32 compression = Rgb;
    quint32 colorsUsed = 0;
    qint32 dotsPerMeterX = 0;
    qint32 dotsPerMeterY = 0;
    quint32 masks[4] = {};  // red, green, blue, alpha: V4 and V5 headers only
    qint64 profileEnd = 0;  // V5: where an embedded or linked colour profile ends
};

Header parseHeader(const uchar *info, quint32 size)
{
    Header header;
    header.size = size;
    if (size == coreHeader) {
        header.width = qint16(le16(info + 4));
        header.height = qint16(le16(info + 6));
        header.planes = le16(info + 8);
        header.bits = le16(info + 10);
        return header;
    }
    header.width = qint32(le32(info + 4));
    header.height = qint32(le32(info + 8));
    header.planes = le16(info + 12);
    header.bits = le16(info + 14);
    header.compression = le32(info + 16);
    header.dotsPerMeterX = qint32(le32(info + 24));
    header.dotsPerMeterY = qint32(le32(info + 28));
    header.colorsUsed = le32(info + 32);
    if (size >= v4Header) {
        for (int i = 0; i < 4; ++i)
            header.masks[i] = le32(info + 40 + 4 * i);
    }
    // The profile counts from the start of the header, wherever it lies.
    constexpr quint32 embedded = 0x4d424544;  // "MBED"
    constexpr quint32 linked = 0x4c494e4b;    // "LINK"
    const quint32 colourSpace = size >= v4Header ? le32(info + 56) : 0;
    if (size >= v5Header && (colourSpace == embedded || colourSpace == linked) && le32(info + 116) > 0)
        header.profileEnd = fileHeaderSize + qint64(le32(info + 112)) + le32(info + 116);
    return header;
}

bool makesSense(const Header &header)
{
    const quint32 bits = header.bits;
    const quint32 compression = header.compression;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (compression != Rgb && !(compression == Rle8 && bits == 8) && !(compression == Rle4 && bits == 4)
        && !(compression == BitFields && (bits == 16 || bits == 32)))
        return false;
    if (header.planes != 1 || header.width <= 0 || header.height == 0)
        return false;
    const qint64 pixels = header.width * qAbs(header.height);
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return pixels <= maxPixels && (limit <= 0 || pixels * 4 <= limit);
}

// One colour channel of a 16- or 32-bit pixel, picked out by its bit mask and
// widened to eight bits by repeating its bits (five bits abcde give abcdeabc).
// A field wider than eight bits keeps its top eight.
class Channel
{
public:
    explicit Channel(quint32 mask = 0) : mask(mask)
    {
        if (mask == 0)
            return;
        while (!(mask >> shift & 1))
            ++shift;
        int width = 0;
        while (width < 32 - shift && mask >> shift >> width)
            ++width;
        if (width > 8) {
            shift += width - 8;
            width = 8;
        }
        for (uint value = 0; value < (1u << width); ++value) {
            uint wide = value << (8 - width);
            for (int filled = width; filled < 8; filled *= 2)
                wide |= wide >> filled;
            widened[value] = uchar(wide);
        }
    }

    bool present() const { return mask != 0; }
    uint of(quint32 pixel) const { return widened[(pixel & mask) >> shift]; }

private:
    quint32 mask;
    int shift = 0;
    std::array<uchar, 256> widened{};
};

// Walks an RLE8 or RLE4 stream up to its end-of-bitmap marker, painting into
// image when one is given (a picture of width x rows already filled with the
// background). Pixels outside the picture are dropped. Returns false when the
// data ends before the marker.
bool walkRle(const uchar *p, qint64 at, qint64 size, quint32 bits, bool bottomUp,
             const Palette &palette, QImage *image)
{
    const qint64 width = image ? image->width() : 0;
    const qint64 rows = image ? image->height() : 0;
    qint64 x = 0;
    qint64 row = 0;
    auto paint = [&](qint64 count, auto indexAt) {
        if (row < rows && x < width) {
            auto *line = reinterpret_cast<QRgb *>(image->scanLine(int(bottomUp ? rows - 1 - row : row)));
            const qint64 end = std::min(width, x + count);
            for (qint64 i = 0; x + i < end; ++i)
                line[x + i] = palette[indexAt(i)];
        }
        x += count;
    };
    for (;;) {
        if (at + 2 > size)
            return false;
        const uchar first = p[at];
        const uchar second = p[at + 1];
        at += 2;
        if (first > 0) {
            // A run of first pixels: one index repeated, or in RLE4 two alternating.
            paint(first, [&](qint64 i) {
                return bits == 8 ? second : (i & 1 ? second & 0x0f : second >> 4);
            });
        } else if (second == 0) {  // end of line
            x = 0;
            ++row;
        } else if (second == 1) {  // end of bitmap
            return true;
        } else if (second == 2) {  // move right and up
            if (at + 2 > size)
                return false;
            x += p[at];
            row += p[at + 1];
            at += 2;
        } else {
            // second pixels given one by one, padded to a whole number of 16-bit words.
            const qint64 bytes = bits == 8 ? second : (second + 1) / 2;
            const qint64 padded = (bytes + 1) & ~qint64(1);
            if (at + padded > size)
                return false;
            const uchar *given = p + at;
            paint(second, [&](qint64 i) {
                return bits == 8 ? given[i] : (i & 1 ? given[i / 2] & 0x0f : given[i / 2] >> 4);
            });
            at += padded;
        }
    }
}

} // namespace

Result decode(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    if (size < 2)
        return refused(QByteArrayLiteral("BM").startsWith(data) ? Outcome::CutShort : Outcome::NotBmp);
    if (p[0] != 'B' || p[1] != 'M')
        return refused(Outcome::NotBmp);
    if (size < fileHeaderSize + 4)
        return refused(Outcome::CutShort);
    const quint32 headerSize = le32(p + fileHeaderSize);
    if (headerSize != coreHeader && headerSize != infoHeader && headerSize != os2Header
        && headerSize != v4Header && headerSize != v5Header)
        return refused(Outcome::Invalid);
    if (size < fileHeaderSize + headerSize)
        return refused(Outcome::CutShort);
    const Header header = parseHeader(p + fileHeaderSize, headerSize);
    if (!makesSense(header))
        return refused(Outcome::Invalid);
    const int width = int(header.width);
    const int rows = int(qAbs(header.height));
    const bool bottomUp = header.height > 0;

    // The bit fields of the 40- and 64-byte headers, or the palette, follow the header.
    qint64 at = fileHeaderSize + headerSize;
    quint32 masks[4] = {};
    if (header.compression == BitFields && headerSize < v4Header) {
        if (size < at + 12)
            return refused(Outcome::CutShort);
        for (int i = 0; i < 3; ++i)
            masks[i] = le32(p + at + 4 * i);
        at += 12;
    } else if (header.compression == BitFields) {
        std::copy(header.masks, header.masks + 4, masks);
    } else if (header.bits == 16) {
        masks[0] = 0x7c00;
        masks[1] = 0x03e0;
        masks[2] = 0x001f;
    } else if (header.bits >= 24) {
        masks[0] = 0xff0000;
        masks[1] = 0x00ff00;
        masks[2] = 0x0000ff;
        if (header.bits == 32 && header.masks[3] == 0xff000000)
            masks[3] = 0xff000000;
    }
    Palette palette;
    palette.fill(qRgb(0, 0, 0));
    if (header.bits <= 8) {
        const quint32 colours = header.colorsUsed ? header.colorsUsed : 1u << header.bits;
        if (colours > 256)
            return refused(Outcome::Invalid);
        const int entry = headerSize == coreHeader ? 3 : 4;
        if (size < at + qint64(colours) * entry)
            return refused(Outcome::CutShort);
        for (quint32 i = 0; i < colours; ++i, at += entry)
            palette[i] = qRgb(p[at + 2], p[at + 1], p[at]);
    }
    // The pixels begin where the file header says, but never inside the tables.
    const qint64 start = std::max<qint64>(le32(p + 10), at);
    const bool rle = header.compression == Rle8 || header.compression == Rle4;
    const qint64 stride = (header.width * header.bits + 31) / 32 * 4;
    if (rle ? !walkRle(p, start, size, header.bits, bottomUp, palette, nullptr)
            : start + stride * rows > size)
        return refused(Outcome::CutShort);
    if (header.profileEnd > size)
        return refused(Outcome::CutShort);

    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    QImage image(width, rows, alpha.present() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return refused(Outcome::Invalid);
    image.setDotsPerMeterX(header.dotsPerMeterX);
    image.setDotsPerMeterY(header.dotsPerMeterY);

    if (rle) {
        // Pixels the stream moves over keep colour 0 of the palette.
        image.fill(palette[0]);
        walkRle(p, start, size, header.bits, bottomUp, palette, &image);
        return {Outcome::Picture, image};
    }
    const bool plainRgb = header.compression == Rgb && header.bits >= 24 && !alpha.present();
    for (int r = 0; r < rows; ++r) {
        const uchar *src = p + start + stride * r;
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(bottomUp ? rows - 1 - r : r));
        if (plainRgb) {
            // 24 or 32 bits without bit fields, the game's own files among them:
            // several times faster than going through the channels.
            const int step = int(header.bits / 8);
            for (int x = 0; x < width; ++x, src += step)
                dst[x] = qRgb(src[2], src[1], src[0]);
        } else if (header.bits >= 16) {
            const int step = int(header.bits / 8);
            for (int x = 0; x < width; ++x, src += step) {
                const quint32 pixel = step == 2 ? le16(src) : le32(src);
                dst[x] = qRgba(red.of(pixel), green.of(pixel), blue.of(pixel),
                               alpha.present() ? alpha.of(pixel) : 0xff);
            }
        } else if (header.bits == 8) {
            for (int x = 0; x < width; ++x)
                dst[x] = palette[src[x]];
        } else if (header.bits == 4) {
            for (int x = 0; x < width; ++x)
                dst[x] = palette[x & 1 ? src[x / 2] & 0x0f : src[x / 2] >> 4];
        } else {
            for (int x = 0; x < width; ++x)
                dst[x] = palette[src[x / 8] >> (7 - (x & 7)) & 1];
        }
    }
    return {Outcome::Picture, image};
}

} // namespace bmpdecoder
