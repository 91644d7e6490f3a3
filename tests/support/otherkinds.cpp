/*
 * Encodes a picture in memory as a JPEG, GIF or PNG file and lists labelled places where that file
 * can be cut short. write() picks a builder by kind: JPEG and PNG bytes come from Qt's image
 * writer, GIF bytes from gifwriter. Each builder measures its cuts on the finished bytes, so
 * whatever is inserted must go in before the offsets that follow it are taken.
 */
#include "tests/support/otherkinds.h"

#include "tests/support/gifwriter.h"

#include <QBuffer>
#include <QImageWriter>

namespace otherkinds {
namespace {

// A failed write ends the program through qFatal, so callers never get a partial file. The buffer
// has no file name to tell the type from, so the format is passed explicitly.
QByteArray written(const QImage &picture, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        qFatal("cannot write a %s file: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

// Where each scan of a JPEG file written by Qt begins: Qt's writer puts no
// byte FF DA anywhere else.
QList<qsizetype> scansOf(const QByteArray &jpeg, qsizetype from)
{
    QList<qsizetype> scans;
    // Offsets come out in ascending order, which lets jpegFile take the first and last entries as
    // the first and last scans.
    for (qsizetype at = jpeg.indexOf("\xff\xda", from); at >= 0; at = jpeg.indexOf("\xff\xda", at + 2))
        scans.append(at);
    return scans;
}

void put16be(QByteArray &out, quint32 value)
{
    out.append(char(value >> 8 & 0xff));
    out.append(char(value & 0xff));
}

// An APP1 segment as cameras write it: "Exif", a TIFF header, a first IFD
// with the orientation and a second one pointing at a JPEG thumbnail.
QByteArray exifSegment(const QByteArray &thumbnail)
{
    // Big-endian TIFF with its first IFD at offset 8. The explicit length keeps the zero bytes, at
    // which a plain C string would end.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    auto entry = [&](quint32 tag, quint32 type, quint32 value) {
        put16be(tiff, tag);
        put16be(tiff, type);
        put16be(tiff, 0);
        put16be(tiff, 1);  // one value
        // A type 3 value is 16 bits and sits in the first half of the four-byte field; other
        // values fill it, high half first.
        put16be(tiff, type == 3 ? value : value >> 16);
        put16be(tiff, type == 3 ? 0 : value & 0xffff);
    };
    put16be(tiff, 1);
    entry(0x0112, 3, 1);  // orientation: as stored
    put16be(tiff, 0);
    // 8 header bytes, 2 for the entry count, 12 for the entry and 4 for this link make 26.
    put16be(tiff, 26);    // the second IFD follows
    put16be(tiff, 2);
    // The second IFD takes 2 + 2 * 12 + 4 = 30 bytes from offset 26, so the thumbnail starts at
    // 56.
    entry(0x0201, 4, 56);  // the thumbnail's place, after this IFD
    entry(0x0202, 4, quint32(thumbnail.size()));
    put16be(tiff, 0);
    put16be(tiff, 0);
    tiff.append(thumbnail);
    QByteArray segment("\xff\xe1", 2);
    // The length counts its own two bytes but not the marker. It has 16 bits, so the thumbnail
    // must stay small.
    put16be(segment, quint32(2 + 6 + tiff.size()));
    segment.append(QByteArray("Exif\0\0", 6));
    segment.append(tiff);
    return segment;
}

File jpegFile(const QImage &picture, Kind kind)
{
    File file;
    file.bytes = written(picture, "jpeg", kind == Kind::ProgressiveJpeg);
    // Past the two-byte start-of-image marker. With a thumbnail this moves beyond the segment, or
    // the thumbnail's own scan would be counted as the picture's.
    qsizetype imageAt = 2;
    if (kind == Kind::JpegWithThumbnail) {
        const QByteArray segment = exifSegment(written(picture.scaled(16, 16), "jpeg"));
        file.bytes.insert(2, segment);
        imageAt = 2 + segment.size();
        file.cuts.append({imageAt, "cut after the thumbnail"});
    }
    const QList<qsizetype> scans = scansOf(file.bytes, imageAt);
    const qsizetype size = file.bytes.size();
    file.cuts.append({(scans.first() + size) / 2, "cut in its first scan"});
    if (scans.size() > 1) {
        file.cuts.append({scans.at(1), "cut before its second scan"});
        file.cuts.append({(scans.last() + size) / 2, "cut in its last scan"});
    }
    file.cuts.append({size - 2, "without its end of image"});
    file.cuts.append({size - 1, "1 byte short"});
    return file;
}

File gifFile(const QImage &picture)
{
    const gifwriter::File gif = gifwriter::write(picture);
    File file;
    file.bytes = gif.bytes;
    file.expected = gif.expected;
    const qsizetype size = file.bytes.size();
    file.cuts = {
        {10, "cut in its screen descriptor"},
        {gif.tableAt + 300, "cut in its colour table"},
        {gif.dataAt, "cut where the image data begins"},
        {(gif.dataAt + size) / 2, "cut in the middle of the image data"},
        {size - 2, "without its last sub-block's end"},
        {size - 1, "without its trailer"},
    };
    return file;
}

File pngFile(const QImage &picture)
{
    File file;
    file.bytes = written(picture, "png");
    file.expected = picture.convertToFormat(QImage::Format_RGB32);
    const qsizetype size = file.bytes.size();
    file.cuts = {
        {size / 2, "cut in the middle"},
        {size - 12, "without its IEND chunk"},
        {size - 3, "3 bytes short, in IEND's CRC"},
        {size - 1, "1 byte short"},
    };
    return file;
}

} // namespace

QList<Kind> kinds()
{
    return {Kind::Jpeg, Kind::ProgressiveJpeg, Kind::JpegWithThumbnail, Kind::Gif, Kind::Png};
}

QString nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Jpeg: return "JPEG";
    case Kind::ProgressiveJpeg: return "progressive JPEG";
    case Kind::JpegWithThumbnail: return "JPEG with an EXIF thumbnail";
    case Kind::Gif: return "GIF";
    case Kind::Png: return "PNG";
    }
    return QString();
}

File write(const QImage &picture, Kind kind)
{
    switch (kind) {
    case Kind::Jpeg:
    case Kind::ProgressiveJpeg:
    case Kind::JpegWithThumbnail:
        return jpegFile(picture, kind);
    case Kind::Gif:
        return gifFile(picture);
    case Kind::Png:
        return pngFile(picture);
    }
    return File();
}

} // namespace otherkinds
