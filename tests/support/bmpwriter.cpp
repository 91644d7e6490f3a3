/*
 * Turns a picture into the bytes of a BMP file of a chosen kind, together with the picture a
 * correct reader should get back from it. write() converts the source to 32-bit RGB, fills in a
 * Layout for the kind and hands both to trueColourFile, sixteenBitFile or indexedFile. These pack
 * the pixels, work out the expected picture with the colours the format can hold, and pass
 * everything to assemble, which writes headers, tables and pixels in file order. The Layout must
 * describe the pixels truthfully, since assemble does not compare the two.
 */
#include "tests/support/bmpwriter.h"

#include <QList>

#include <algorithm>
#include <array>
#include <functional>

namespace bmpwriter {
namespace {

// These values go into the header's compression field as they stand, so the BMP format fixes the
// numbers.
enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// Little-endian, as all numbers of a BMP file are: 0x1234 goes out as 34 12. Bits above the lowest
// 16 are dropped.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8 & 0xff));
}

// The low half goes first. A negative number cast to quint32 keeps its two's complement bits, so a
// height of -2 becomes fe ff ff ff.
void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Which pixels an RLE stream moves over: by column, and by row counted from
// the bottom as the stream goes.
using Skipped = std::function<bool(int x, int row)>;

// How one kind of file lays out its header and tables.
struct Layout {
    // assemble knows 12, 40, 64, 108 and 124; the size decides which fields are written and how
    // wide a palette entry is.
    quint32 headerSize = 40;
    quint32 bits = 24;
    quint32 compression = Rgb;
    // Written as a negative height. It has an effect on uncompressed pixels alone, as runLengths
    // goes from the bottom up whatever this says.
    bool topDown = false;
    QList<quint32> masksAfterHeader;            // the bit fields of a 40-byte header
    // Written only with headers of 108 bytes or more, which have room for them inside the header.
    std::array<quint32, 4> headerMasks = {};    // V4 and V5: red, green, blue, alpha
    QList<QRgb> palette;
    bool paletteAll = false;                    // every entry of 1 << bits, colours used left 0
    quint32 gap = 0;                            // unused bytes before the pixels
    QByteArray profile;                         // V5: an embedded colour profile
    bool profileBeforePixels = false;           // else after them
    bool alternatingRuns = false;               // RLE4: runs of two colours
    Skipped movedOver;                          // RLE: pixels moved over
};

// A stand-in for an ICC profile: its size, the "acsp" signature, and a
// pattern that reads as no picture's pixels.
QByteArray colourProfile()
{
    QByteArray profile(132, char(0x5a));
    const quint32 size = quint32(profile.size());
    // The profile's own numbers are big-endian, unlike those of the BMP file around it: 132 goes
    // in as 00 00 00 84.
    for (int k = 0; k < 4; ++k)
        profile[k] = char(size >> (24 - 8 * k));
    // Four bytes replace four, so the profile keeps the length just written into it.
    profile.replace(36, 4, "acsp");
    return profile;
}

// Works out every offset first, because the headers at the front name places further back, and
// then appends the parts in exactly the order the sums assume. A new part has to be added in both
// places.
File assemble(const QImage &expected, const Layout &layout, const QByteArray &pixels)
{
    const int width = expected.width();
    // A negative height tells the reader that the first row in the file is the top one.
    const int height = layout.topDown ? -expected.height() : expected.height();
    // Palette entries take 3 bytes after a 12-byte header and 4 after the others, where the last
    // byte is unused.
    const int entry = layout.headerSize == 12 ? 3 : 4;
    // 14 is the file header. A plain 24-bit file gives 14 + 40 = 54; with the 216-colour palette
    // it is 54 + 4 * 216 = 918, and a gap of 38 makes it 956.
    const quint32 tables = 14 + layout.headerSize + 4 * layout.masksAfterHeader.size()
                           + entry * layout.palette.size() + layout.gap;
    const quint32 profileSize = quint32(layout.profile.size());
    const quint32 offset = tables + (layout.profileBeforePixels ? profileSize : 0);
    // The profile's place counts from the start of the header.
    const quint32 profileAt = (layout.profileBeforePixels ? tables : offset + pixels.size()) - 14;
    File file;
    QByteArray &out = file.bytes;
    out.append("BM");
    // The whole file's size. A profile before the pixels is already part of offset, so adding it
    // again would count it twice.
    put32(out, offset + pixels.size() + (layout.profileBeforePixels ? 0 : profileSize));
    put32(out, 0);
    put32(out, offset);
    put32(out, layout.headerSize);
    if (layout.headerSize == 12) {
        // This header has 16-bit sizes and no fields for compression or number of colours, so it
        // suits uncompressed pixels with a full palette or none.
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
        // 0 stands for the full 1 << bits colours; a shorter palette must give its count, such as
        // 216, or the reader would take pixels for palette entries.
        put32(out, layout.paletteAll ? 0 : layout.palette.size());
        put32(out, 0);
    }
    // The 40 bytes written so far and these 24 make up the 64.
    if (layout.headerSize == 64)
        out.append(24, '\0');
    // Four masks, the colour space and 48 zero bytes add 16 + 4 + 48 = 68 to the first 40, which
    // gives 108. The four fields of the next block bring it to 124.
    if (layout.headerSize >= 108) {
        for (quint32 mask : layout.headerMasks)
            put32(out, mask);
        put32(out, layout.profile.isEmpty() ? 0x73524742 : 0x4d424544);  // sRGB or embedded
        out.append(36 + 12, '\0');  // end points and gamma, unused with sRGB
    }
    if (layout.headerSize == 124) {
        put32(out, 4);  // rendering intent: pictures
        put32(out, layout.profile.isEmpty() ? 0 : profileAt);
        put32(out, profileSize);
        put32(out, 0);
    }
    for (quint32 mask : layout.masksAfterHeader)
        put32(out, mask);
    // Palette entries are stored blue first, then green and red.
    for (QRgb colour : layout.palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        if (entry == 4)
            out.append('\0');
    }
    // Filled with a value other than 0, so a reader that ignores the pixel offset and goes on
    // right after the palette takes these bytes for pixels.
    out.append(int(layout.gap), char(0xa5));
    if (layout.profileBeforePixels)
        out.append(layout.profile);
    // Taken before the pixels are appended, so it equals the offset in the file header.
    file.pixelsAt = out.size();
    out.append(pixels);
    if (!layout.profileBeforePixels)
        out.append(layout.profile);
    file.expected = expected;
    return file;
}

// Uncompressed pixels: each row of the picture, in file order, packed by
// packRow into rows of whole 32-bit words.
QByteArray packedRows(const QImage &image, int bits, bool topDown,
                      const std::function<void(int y, uchar *row)> &packRow)
{
    // Rounds the row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 =
    // 4 words, so 16 bytes of which 15 are used.
    const int stride = (image.width() * bits + 31) / 32 * 4;
    // The zeros serve as padding, and packedIndexes relies on them because it sets bits with |=
    // and clears none.
    QByteArray pixels(qsizetype(stride) * image.height(), '\0');
    for (int r = 0; r < image.height(); ++r) {
        // Row r of the file is counted from the bottom unless topDown is set: with 3 rows, r = 0
        // takes y = 2.
        const int y = topDown ? r : image.height() - 1 - r;
        packRow(y, reinterpret_cast<uchar *>(pixels.data()) + qsizetype(stride) * r);
    }
    return pixels;
}

// Valid only for images of 32 bits a pixel; write() converts the source to such a format before
// anything gets here.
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

// The expected picture gets the palette's colour and not the source's, so the loss from rounding
// is already in it. indexOf must return a place inside the palette, as at() does not accept
// others.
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
    // The index follows the order of the loops above: red steps by 36, green by 6, blue by 1.
    // Levels are rounded to the nearest: 100 gives (500 + 127) / 255 = 2, which is 102. So (255,
    // 0, 100) gets index 5 * 36 + 0 + 2 = 182 and comes back as (255, 0, 102).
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
        // Red counts 8, each green level 2 and blue 1, as the loops above lay out the palette. The
        // division comes before the doubling: green 100 gives 427 / 255 = 1, so index part 2 and
        // colour 85.
        return (qRed(c) >= 128) * 8 + (qGreen(c) * 3 + 127) / 255 * 2 + (qBlue(c) >= 128);
    });
}

Indexed blackAndWhite(const QImage &source)
{
    return quantised(source, {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                     [](QRgb c) { return qGray(c) >= 128 ? 1 : 0; });
}

// Packs 8, 4 or 1 bits a pixel; any other number would be treated as 1.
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
// one with an end of bitmap as well. With alternating (RLE4), a pixel that
// begins no run of equal ones goes with those after it as a run of two colours
// taking turns. Pixels that skipped names are moved over with deltas: to the
// right within a row, or right and up to a later row.
QByteArray runLengths(const Indexed &indexed, int bits, bool alternating, const Skipped &skipped)
{
    QByteArray out;
    // A zero byte where a count would stand announces a code: 0 ends the line, 1 ends the bitmap,
    // 2 is a move, and 3 or more is the number of given pixels that follow.
    auto escape = [&](int second) {
        out.append('\0');
        out.append(char(second));
    };
    // The count must be 1 to 255, since 0 would read as an escape. RLE4 puts two colours in the
    // byte and takes them in turn; RLE8 has room for one and ignores second.
    auto run = [&](int count, uchar first, uchar second) {
        out.append(char(count));
        out.append(char(bits == 8 ? first : first << 4 | second));
    };
    // Pixels i to end of a row, none of them skipped.
    auto encode = [&](const QList<uchar> &row, int i, int end) {
        auto runAt = [&](int at) {
            int n = 1;
            while (at + n < end && n < 255 && row[at + n] == row[at])
                ++n;
            return n;
        };
        // Length of the stretch from at in which two different colours take turns, or 1 if there
        // is none: 3, 7, 3, 7, 7 gives 4.
        auto turnsAt = [&](int at) {
            if (at + 1 >= end || row[at + 1] == row[at])
                return 1;
            int n = 2;
            while (at + n < end && n < 255 && row[at + n] == row[at + n % 2])
                ++n;
            return n;
        };
        // Each pass writes at least one pixel. The row 5, 5, 5, 1, 2, 3 in RLE8 becomes 03 05 for
        // the run, then 00 03 01 02 03 00 for the given pixels with their padding.
        while (i < end) {
            if (alternating && runAt(i) < 3 && turnsAt(i) >= 2) {
                const int n = turnsAt(i);
                run(n, row[i], row[i + 1]);
                i += n;
                continue;
            }
            // With fewer than three pixels left, a stretch of given pixels is impossible, so they
            // go as runs even of length 1 or 2.
            if (runAt(i) >= 3 || end - i < 3) {
                const int n = runAt(i);
                run(n, row[i], row[i]);
                i += n;
                continue;
            }
            int n = 0;
            // Stops where a run of three or more begins, so that the next pass can write it as a
            // run.
            while (i + n < end && n < 255 && runAt(i + n) < 3)
                ++n;
            // One or two given pixels cannot be written, as those counts would mean end of bitmap
            // or a move. In 4, 9, 9, 9 the 4 goes alone as 01 04.
            if (n < 3) {
                run(1, row[i], row[i]);
                ++i;
                continue;
            }
            escape(n);
            QByteArray given;
            for (int k = 0; k < n; ++k) {
                if (bits == 8)
                    given.append(char(row[i + k]));
                else if (k % 2 == 0)
                    given.append(char(row[i + k] << 4));
                else
                    given[given.size() - 1] = char(given.back() | row[i + k]);
            }
            // Given pixels must fill whole 16-bit words, or the reader would take the next code
            // from the wrong byte. Five RLE4 pixels need 3 bytes and get a fourth.
            if (given.size() % 2)
                given.append('\0');
            out.append(given);
            i += n;
        }
    };
    const int rows = int(indexed.rows.size());
    // first() needs at least one row, so the picture must not be empty.
    const int width = int(indexed.rows.first().size());
    // An empty function means that nothing is skipped.
    auto isSkipped = [&](int x, int r) { return skipped && skipped(x, r); };
    int x = 0;
    int r = 0;
    while (r < rows) {
        // Reached after the last row too, so the stream ends with an end of line and then the end
        // of bitmap.
        if (x == width) {
            escape(0);
            ++r;
            x = 0;
            continue;
        }
        if (!isSkipped(x, r)) {
            int end = x;
            while (end < width && !isSkipped(end, r))
                ++end;
            // r counts from the bottom while rows are stored from the top, hence rows - 1 - r.
            encode(indexed.rows.at(rows - 1 - r), x, end);
            x = end;
            continue;
        }
        // The next pixel in stream order that is not skipped.
        int nextX = x;
        int nextRow = r;
        while (nextRow < rows && isSkipped(nextX, nextRow)) {
            if (++nextX == width) {
                nextX = 0;
                ++nextRow;
            }
        }
        // All that is left is skipped, and the end of bitmap covers it without a move.
        if (nextRow == rows)
            break;
        // A move cannot go left. The line is ended instead, which brings the position to column 0
        // of the next row, and the search starts again from there.
        if (nextX < x) {
            escape(0);
            ++r;
            x = 0;
            continue;
        }
        // Each distance is one byte, so a long way takes several moves: 300 to the right and 2 up
        // become 255 and 2, then 45 and 0.
        for (int right = nextX - x, up = nextRow - r; right > 0 || up > 0;) {
            escape(2);
            out.append(char(std::min(right, 255)));
            out.append(char(std::min(up, 255)));
            right -= std::min(right, 255);
            up -= std::min(up, 255);
        }
        x = nextX;
        r = nextRow;
    }
    escape(1);
    return out;
}

// What the RLE8 kind with moves leaves out: a band in the lower half moved
// over row by row, and a stretch in the upper half moved over across rows at once.
Skipped movedOver(int width, int rows)
{
    // With 40 by 16 pixels the stretch runs from column 20 of row 12 up to, not including, column
    // 30 of row 14, which one move of 10 right and 2 up covers. The band is columns 10 to 19 of
    // rows 4 to 7.
    const int row = rows * 3 / 4;
    const qint64 from = qint64(row) * width + width / 2;
    // The limit of rows - 1 keeps the end inside a low picture.
    const qint64 to = qint64(std::min(row + 2, rows - 1)) * width + width / 2 + width / 4;
    // Captures by value, because the returned function outlives the parameters and locals.
    return [=](int x, int r) {
        const qint64 at = qint64(r) * width + x;
        const bool band = r >= rows / 4 && r < rows / 2 && x >= width / 4 && x < width / 2;
        return band || (at >= from && at < to);
    };
}

// The picture cropped to 32n + 5 pixels wide where it is wider than 5.
QImage narrowed(const QImage &source)
{
    // Takes off what exceeds 32n + 5: 40 loses (8 + 27) % 32 = 3 and becomes 37, while 37 loses
    // nothing. At 1 bit a pixel such a row ends inside a byte and inside a 32-bit word. Widths
    // below 5 give a negative result, and the source is then kept.
    const int width = source.width() - (source.width() % 32 + 27) % 32;
    return width >= 1 ? source.copy(0, 0, width, source.height()) : source;
}

// Repeats the top bits in the free low ones, so that the range stays full: 31 becomes 255 and 16
// becomes 132, where a plain shift would end at 248.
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
            // The shifts drop the same bits as those in sixteenBitFile, so file and expected
            // picture agree.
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
                            // Red is on top in both. Pure red in 5-6-5 is 31 << 11 = 0xf800,
                            // stored as 00 f8; in 5-5-5 it is 0x7c00 and the top bit stays 0.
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
    // 3 or 4. The lowest byte goes first, so a pixel from bgr lands as blue, green, red and, with
    // 32 bits, a zero.
    const int bytes = int(layout.bits / 8);
    return assemble(source, layout, packedRows(source, layout.bits, layout.topDown, [&](int y, uchar *row) {
        for (int x = 0; x < source.width(); ++x) {
            const quint32 pixel = pixelOf(line(source, y)[x]);
            for (int k = 0; k < bytes; ++k)
                row[bytes * x + k] = uchar(pixel >> (8 * k));
        }
    }));
}

File indexedFile(Indexed indexed, Layout layout)
{
    // Pixels moved over keep colour 0.
    const int rows = indexed.expected.height();
    // The function counts rows from the bottom and scanLine from the top. Only the expected
    // picture changes; the indexes may stay, as runLengths leaves these pixels out.
    for (int r = 0; layout.movedOver && r < rows; ++r) {
        auto *out = reinterpret_cast<QRgb *>(indexed.expected.scanLine(rows - 1 - r));
        for (int x = 0; x < indexed.expected.width(); ++x) {
            if (layout.movedOver(x, r))
                out[x] = indexed.palette.at(0);
        }
    }
    layout.palette = indexed.palette;
    // Fills 216 colours up to 256 at 8 bits. The 16-colour palette is full already, so there only
    // the count in the header changes to 0.
    if (layout.paletteAll) {
        while (layout.palette.size() < (1 << layout.bits))
            layout.palette.append(qRgb(0, 0, 0));
    }
    const QByteArray pixels = layout.compression == Rgb
        ? packedIndexes(indexed, int(layout.bits), layout.topDown)
        : runLengths(indexed, int(layout.bits), layout.alternatingRuns, layout.movedOver);
    return assemble(indexed.expected, layout, pixels);
}

// Drops the alpha byte, which is ff in an RGB32 pixel.
quint32 bgr(QRgb c) { return c & 0xffffff; }

} // namespace

QList<Variant> variants()
{
    QList<Variant> all;
    // Counts through the enumerator values, so a kind whose value is outside this range is not
    // listed.
    for (int v = int(Variant::Plain24); v <= int(Variant::Rle8Moves); ++v)
        all.append(Variant(v));
    return all;
}

QString nameOf(Variant variant)
{
    // Without a default, a compiler can warn of an enumerator that has no name here; a value
    // outside the enumeration gives a null string.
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
    case Variant::Gap8: return "8 bits, a gap before the pixels";
    case Variant::V5ProfileAfter24: return "V5 header, 24 bits, colour profile after the pixels";
    case Variant::V5ProfileBefore24: return "V5 header, 24 bits, colour profile before the pixels";
    case Variant::Palette1Narrow: return "1 bit, 32n + 5 pixels wide";
    case Variant::V4BitFields16: return "V4 header, 16 bits in bit fields 5-6-5";
    case Variant::Rle4Alternating: return "RLE4 with runs of two colours";
    case Variant::Rle8Moves: return "RLE8 with moves";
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
        // Compression stays Rgb and no masks are written, which for 16 bits means 5-5-5.
        return sixteenBitFile(source, layout, false);
    case Variant::BitFields16:
        layout.compression = BitFields;
        layout.masksAfterHeader = {0xf800, 0x07e0, 0x001f};
        return sixteenBitFile(source, layout, true);
    case Variant::BitFields32:
        layout.bits = 32;
        layout.compression = BitFields;
        // An unusual order with the lowest byte unused, so a reader must follow the masks: colour
        // (1, 2, 3) is stored as 00 01 02 03.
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
        // Every pixel is fully opaque, so the expected picture is the source whether or not the
        // reader applies alpha.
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
        // The 12-byte header cannot say how many colours there are, so all 256 entries must be
        // present.
        layout.paletteAll = true;
        return indexedFile(cube(source), layout);
    case Variant::Gap8:
        layout.bits = 8;
        layout.gap = 38;
        return indexedFile(cube(source), layout);
    case Variant::V5ProfileAfter24:
    case Variant::V5ProfileBefore24:
        layout.headerSize = 124;
        layout.profile = colourProfile();
        layout.profileBeforePixels = variant == Variant::V5ProfileBefore24;
        return trueColourFile(source, layout, bgr);
    case Variant::Palette1Narrow:
        layout.bits = 1;
        // The expected picture is the cropped one, so its width can differ from that of the
        // picture passed in.
        return indexedFile(blackAndWhite(narrowed(source)), layout);
    case Variant::V4BitFields16:
        layout.headerSize = 108;
        layout.compression = BitFields;
        layout.headerMasks = {0xf800, 0x07e0, 0x001f, 0};
        return sixteenBitFile(source, layout, true);
    case Variant::Rle4Alternating:
        layout.bits = 4;
        layout.compression = Rle4;
        layout.alternatingRuns = true;
        return indexedFile(sixteen(source), layout);
    case Variant::Rle8Moves:
        layout.bits = 8;
        layout.compression = Rle8;
        // Must be given the size of the picture that is encoded, since both the stream and the
        // expected picture use its coordinates.
        layout.movedOver = movedOver(source.width(), source.height());
        return indexedFile(cube(source), layout);
    }
    return File();
}

} // namespace bmpwriter
