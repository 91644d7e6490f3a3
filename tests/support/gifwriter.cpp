#include "tests/support/gifwriter.h"

namespace gifwriter {
namespace {

void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8 & 0xff));
}

// Data in sub-blocks of at most 255 bytes, ended by an empty one.
void putSubBlocks(QByteArray &out, const QByteArray &data)
{
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
}

// Codes of nine bits, packed from the lowest bit up.
class CodeWriter
{
public:
    void put(int code)
    {
        bits |= quint32(code) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8)
            bytes.append(char(bits & 0xff));
    }

    QByteArray finished()
    {
        if (count > 0)
            bytes.append(char(bits & 0xff));
        return bytes;
    }

private:
    QByteArray bytes;
    quint32 bits = 0;
    int count = 0;
};

} // namespace

File write(const QImage &picture)
{
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> colours = indexed.colorTable();
    colours.resize(256, qRgb(0, 0, 0));

    File file;
    file.expected = indexed.convertToFormat(QImage::Format_RGB32);
    QByteArray &out = file.bytes;
    out.append("GIF89a");
    put16(out, indexed.width());
    put16(out, indexed.height());
    out.append(char(0xf7));  // a global table of 256 colours, 8 bits a channel
    out.append('\0');        // background colour
    out.append('\0');        // no aspect ratio
    file.tableAt = out.size();
    for (QRgb colour : colours) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    out.append("\x21\xfe", 2);  // a comment
    putSubBlocks(out, "Investigacion en Vorun");
    out.append("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);  // graphic control: no transparency, no delay

    out.append(char(0x2c));
    put16(out, 0);
    put16(out, 0);
    put16(out, indexed.width());
    put16(out, indexed.height());
    out.append('\0');  // no local colour table, not interlaced
    out.append(char(8));  // LZW code size
    file.dataAt = out.size();
    // After a clear code each code adds an entry to the decoder's table; 250
    // of them keep its next entry below 512, where codes would grow to ten bits.
    constexpr int clear = 256;
    constexpr int end = 257;
    CodeWriter codes;
    int sinceClear = 250;
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == 250) {
                codes.put(clear);
                sinceClear = 0;
            }
            codes.put(indexed.pixelIndex(x, y));
            ++sinceClear;
        }
    }
    codes.put(end);
    putSubBlocks(out, codes.finished());
    out.append(char(0x3b));
    return file;
}

} // namespace gifwriter
