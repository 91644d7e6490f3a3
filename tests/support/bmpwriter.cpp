#include "tests/support/bmpwriter.h"

#include <QList>

#include <array>
#include <functional>

namespace bmpwriter {
namespace {

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8 & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// How one kind of file lays out its header and tables.
struct Layout {
    quint32 headerSize = 40;
    quint32 bits = 24;
    quint32 compression = Rgb;
    bool topDown = false;
    QList<quint32> masksAfterHeader;            // the bit fields of a 40-byte header
    std::array<quint32, 4> headerMasks = {};    // V4 and V5: red, green, blue, alpha
    QList<QRgb> palette;
    bool paletteAll = false;                    // every entry of 1 << bits, colours used left 0
};

File assemble(const QImage &expected, const Layout &layout, const QByteArray &pixels)
{
    const int width = expected.width();
    const int height = layout.topDown ? -expected.height() : expected.height();
    const int entry = layout.headerSize == 12 ? 3 : 4;
    const quint32 offset = 14 + layout.headerSize + 4 * layout.masksAfterHeader.size()
                           + entry * layout.palette.size();
    File file;
    QByteArray &out = file.bytes;
    out.append("BM");
    put32(out, offset + pixels.size());
    put32(out, 0);
    put32(out, offset);
    put32(out, layout.headerSize);
    if (layout.headerSize == 12) {
        put16(out, quint32(width));
        put16(out, quint32(height));
        put16(out, 1);
        put16(out, layout.bits);
    } else {
        put32(out, quint32(width));
        put32(out, quint32(height));
        put16(out, 1);
        put16(out, layout.bits);
        put32(out, layout.compression);
        put32(out, pixels.size());
        put32(out, 2835);
        put32(out, 2835);
        put32(out, layout.paletteAll ? 0 : layout.palette.size());
        put32(out, 0);
    }
    if (layout.headerSize == 64)
        out.append(24, '\0');
    if (layout.headerSize >= 108) {
        for (quint32 mask : layout.headerMasks)
            put32(out, mask);
        put32(out, 0x73524742);  // sRGB
        out.append(36 + 12, '\0');  // end points and gamma, unused with sRGB
    }
    if (layout.headerSize == 124) {
        put32(out, 4);  // rendering intent: pictures
        out.append(12, '\0');  // no profile
    }
    for (quint32 mask : layout.masksAfterHeader)
        put32(out, mask);
    for (QRgb colour : layout.palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        if (entry == 4)
            out.append('\0');
    }
    file.pixelsAt = out.size();
    out.append(pixels);
    file.expected = expected;
    return file;
}

// Uncompressed pixels: each row of the picture, in file order, packed by
// packRow into rows of whole 32-bit words.
QByteArray packedRows(const QImage &image, int bits, bool topDown,
                      const std::function<void(int y, uchar *row)> &packRow)
{
    const int stride = (image.width() * bits + 31) / 32 * 4;
    QByteArray pixels(qsizetype(stride) * image.height(), '\0');
    for (int r = 0; r < image.height(); ++r) {
        const int y = topDown ? r : image.height() - 1 - r;
        packRow(y, reinterpret_cast<uchar *>(pixels.data()) + qsizetype(stride) * r);
    }
    return pixels;
}

const QRgb *line(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

// A picture with its colours brought down to a palette.
struct Indexed {
    QList<QRgb> palette;
    QList<QList<uchar>> rows;  // top to bottom
    QImage expected;
};

Indexed quantised(const QImage &source, const QList<QRgb> &palette,
                  const std::function<int(QRgb)> &indexOf)
{
    Indexed indexed;
    indexed.palette = palette;
    indexed.expected = QImage(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        QList<uchar> row(source.width());
        auto *out = reinterpret_cast<QRgb *>(indexed.expected.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            row[x] = uchar(indexOf(line(source, y)[x]));
            out[x] = palette.at(row[x]);
        }
        indexed.rows.append(row);
    }
    return indexed;
}

// 216 colours: six levels of each of red, green and blue.
Indexed cube(const QImage &source)
{
    QList<QRgb> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(r * 51, g * 51, b * 51));
    return quantised(source, palette, [](QRgb c) {
        auto level = [](int v) { return (v * 5 + 127) / 255; };
        return level(qRed(c)) * 36 + level(qGreen(c)) * 6 + level(qBlue(c));
    });
}

// 16 colours: two levels of red and blue, four of green.
Indexed sixteen(const QImage &source)
{
    QList<QRgb> palette;
    for (int r = 0; r < 2; ++r)
        for (int g = 0; g < 4; ++g)
            for (int b = 0; b < 2; ++b)
                palette.append(qRgb(r * 255, g * 85, b * 255));
    return quantised(source, palette, [](QRgb c) {
        return (qRed(c) >= 128) * 8 + (qGreen(c) * 3 + 127) / 255 * 2 + (qBlue(c) >= 128);
    });
}

Indexed blackAndWhite(const QImage &source)
{
    return quantised(source, {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                     [](QRgb c) { return qGray(c) >= 128 ? 1 : 0; });
}

QByteArray packedIndexes(const Indexed &indexed, int bits, bool topDown)
{
    return packedRows(indexed.expected, bits, topDown, [&](int y, uchar *row) {
        const QList<uchar> &indexes = indexed.rows.at(y);
        for (int x = 0; x < indexes.size(); ++x) {
            if (bits == 8)
                row[x] = indexes[x];
            else if (bits == 4)
                row[x / 2] |= indexes[x] << (x & 1 ? 0 : 4);
            else
                row[x / 8] |= indexes[x] << (7 - x % 8);
        }
    });
}

// Runs of three or more equal pixels go as runs, stretches of three or more
// mixed ones as given pixels; each row ends with an end of line and the last
// one with an end of bitmap as well.
QByteArray runLengths(const Indexed &indexed, int bits)
{
    QByteArray out;
    auto run = [&](int count, uchar index) {
        out.append(char(count));
        out.append(char(bits == 8 ? index : index << 4 | index));
    };
    for (int y = indexed.rows.size() - 1; y >= 0; --y) {
        const QList<uchar> &row = indexed.rows.at(y);
        const int width = row.size();
        auto runAt = [&](int i) {
            int n = 1;
            while (i + n < width && n < 255 && row[i + n] == row[i])
                ++n;
            return n;
        };
        int i = 0;
        while (i < width) {
            if (runAt(i) >= 3 || width - i < 3) {
                const int n = runAt(i);
                run(n, row[i]);
                i += n;
                continue;
            }
            int n = 0;
            while (i + n < width && n < 255 && runAt(i + n) < 3)
                ++n;
            if (n < 3) {
                run(1, row[i]);
                ++i;
                continue;
            }
            out.append('\0');
            out.append(char(n));
            QByteArray given;
            for (int k = 0; k < n; ++k) {
                if (bits == 8)
                    given.append(char(row[i + k]));
                else if (k % 2 == 0)
                    given.append(char(row[i + k] << 4));
                else
                    given[given.size() - 1] = char(given.back() | row[i + k]);
            }
            if (given.size() % 2)
                given.append('\0');
            out.append(given);
            i += n;
        }
        out.append('\0');
        out.append('\0');
    }
    out.append('\0');
    out.append('\1');
    return out;
}

int expand5(int v) { return v << 3 | v >> 2; }
int expand6(int v) { return v << 2 | v >> 4; }

// The source brought down to 5-5-5 or 5-6-5 colours.
QImage sixteenBits(const QImage &source, bool greenSix)
{
    QImage expected(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(expected.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = line(source, y)[x];
            const int green = greenSix ? expand6(qGreen(c) >> 2) : expand5(qGreen(c) >> 3);
            out[x] = qRgb(expand5(qRed(c) >> 3), green, expand5(qBlue(c) >> 3));
        }
    }
    return expected;
}

File sixteenBitFile(const QImage &source, Layout layout, bool greenSix)
{
    layout.bits = 16;
    return assemble(sixteenBits(source, greenSix), layout,
                    packedRows(source, 16, layout.topDown, [&](int y, uchar *row) {
                        for (int x = 0; x < source.width(); ++x) {
                            const QRgb c = line(source, y)[x];
                            const quint32 pixel = greenSix
                                ? (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3
                                : (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3;
                            row[2 * x] = uchar(pixel);
                            row[2 * x + 1] = uchar(pixel >> 8);
                        }
                    }));
}

// 24 or 32 bits a pixel, little-endian, each pixel given by pixelOf.
File trueColourFile(const QImage &source, const Layout &layout,
                    const std::function<quint32(QRgb)> &pixelOf)
{
    const int bytes = int(layout.bits / 8);
    return assemble(source, layout, packedRows(source, layout.bits, layout.topDown, [&](int y, uchar *row) {
        for (int x = 0; x < source.width(); ++x) {
            const quint32 pixel = pixelOf(line(source, y)[x]);
            for (int k = 0; k < bytes; ++k)
                row[bytes * x + k] = uchar(pixel >> (8 * k));
        }
    }));
}

File indexedFile(const Indexed &indexed, Layout layout)
{
    layout.palette = indexed.palette;
    if (layout.paletteAll) {
        while (layout.palette.size() < (1 << layout.bits))
            layout.palette.append(qRgb(0, 0, 0));
    }
    const QByteArray pixels = layout.compression == Rgb
        ? packedIndexes(indexed, int(layout.bits), layout.topDown)
        : runLengths(indexed, int(layout.bits));
    return assemble(indexed.expected, layout, pixels);
}

quint32 bgr(QRgb c) { return c & 0xffffff; }

} // namespace

QList<Variant> variants()
{
    QList<Variant> all;
    for (int v = int(Variant::Plain24); v <= int(Variant::CoreHeader8); ++v)
        all.append(Variant(v));
    return all;
}

QString nameOf(Variant variant)
{
    switch (variant) {
    case Variant::Plain24: return "24 bits";
    case Variant::TopDown24: return "24 bits top-down";
    case Variant::Rgb32: return "32 bits";
    case Variant::TopDown32: return "32 bits top-down";
    case Variant::Rgb16: return "16 bits 5-5-5";
    case Variant::BitFields16: return "16 bits in bit fields 5-6-5";
    case Variant::BitFields32: return "32 bits in bit fields";
    case Variant::Palette8: return "8 bits";
    case Variant::TopDown8: return "8 bits top-down";
    case Variant::Palette4: return "4 bits";
    case Variant::Palette1: return "1 bit";
    case Variant::Rle8: return "RLE8";
    case Variant::Rle4: return "RLE4";
    case Variant::Os2Header24: return "64-byte header, 24 bits";
    case Variant::V4Header24: return "V4 header, 24 bits";
    case Variant::V5Header32: return "V5 header, 32 bits with alpha";
    case Variant::V5TopDown16: return "V5 header, 16 bits top-down";
    case Variant::CoreHeader24: return "12-byte header, 24 bits";
    case Variant::CoreHeader8: return "12-byte header, 8 bits";
    }
    return QString();
}

File write(const QImage &picture, Variant variant)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    Layout layout;
    switch (variant) {
    case Variant::Plain24:
        return trueColourFile(source, layout, bgr);
    case Variant::TopDown24:
        layout.topDown = true;
        return trueColourFile(source, layout, bgr);
    case Variant::Rgb32:
    case Variant::TopDown32:
        layout.bits = 32;
        layout.topDown = variant == Variant::TopDown32;
        return trueColourFile(source, layout, bgr);
    case Variant::Rgb16:
        return sixteenBitFile(source, layout, false);
    case Variant::BitFields16:
        layout.compression = BitFields;
        layout.masksAfterHeader = {0xf800, 0x07e0, 0x001f};
        return sixteenBitFile(source, layout, true);
    case Variant::BitFields32:
        layout.bits = 32;
        layout.compression = BitFields;
        layout.masksAfterHeader = {0x0000ff00, 0x00ff0000, 0xff000000};
        return trueColourFile(source, layout, [](QRgb c) {
            return quint32(qRed(c)) << 8 | quint32(qGreen(c)) << 16 | quint32(qBlue(c)) << 24;
        });
    case Variant::Palette8:
    case Variant::TopDown8:
        layout.bits = 8;
        layout.topDown = variant == Variant::TopDown8;
        return indexedFile(cube(source), layout);
    case Variant::Palette4:
        layout.bits = 4;
        layout.paletteAll = true;
        return indexedFile(sixteen(source), layout);
    case Variant::Palette1:
        layout.bits = 1;
        return indexedFile(blackAndWhite(source), layout);
    case Variant::Rle8:
        layout.bits = 8;
        layout.compression = Rle8;
        return indexedFile(cube(source), layout);
    case Variant::Rle4:
        layout.bits = 4;
        layout.compression = Rle4;
        return indexedFile(sixteen(source), layout);
    case Variant::Os2Header24:
        layout.headerSize = 64;
        return trueColourFile(source, layout, bgr);
    case Variant::V4Header24:
        layout.headerSize = 108;
        return trueColourFile(source, layout, bgr);
    case Variant::V5Header32:
        layout.headerSize = 124;
        layout.bits = 32;
        layout.compression = BitFields;
        layout.headerMasks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
        return trueColourFile(source, layout, [](QRgb c) { return 0xff000000 | bgr(c); });
    case Variant::V5TopDown16:
        layout.headerSize = 124;
        layout.compression = BitFields;
        layout.topDown = true;
        layout.headerMasks = {0xf800, 0x07e0, 0x001f, 0};
        return sixteenBitFile(source, layout, true);
    case Variant::CoreHeader24:
        layout.headerSize = 12;
        return trueColourFile(source, layout, bgr);
    case Variant::CoreHeader8:
        layout.headerSize = 12;
        layout.bits = 8;
        layout.paletteAll = true;
        return indexedFile(cube(source), layout);
    }
    return File();
}

} // namespace bmpwriter
