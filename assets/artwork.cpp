// The pictures compiled into the game. renderpictures writes each in the raw
// layout of rawpicture.h and the build compiles them in uncompressed, so that
// a picture is a QImage over the program's own read-only data: no decoding,
// no copy, until a window makes a pixmap of it.

#include "assets/artwork.h"
#include "assets/rawpicture.h"

#include <QList>
#include <QResource>
#include <cstring>

namespace artwork {

namespace {

QImage compiledIn(const char *name)
{
    const QResource resource(QStringLiteral(":/artwork/%1.pixels").arg(QLatin1String(name)));
    const uchar *data = resource.data();
    // A picture the build left out, or compressed, is a broken build: stop,
    // naming it, rather than read pixels from nowhere.
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof(RawPictureHeader)))
        qFatal("vorun: the picture \"%s\" is not compiled into the program", name);
    RawPictureHeader header;
    std::memcpy(&header, data, sizeof header);
    const quint32 colours = header.colours;
    const uchar *pixels = data + sizeof header + colours * sizeof(QRgb);

    QImage image(pixels, int(header.width), int(header.height), qsizetype(header.bytesPerLine),
                 QImage::Format(header.format));
    // QImage reads pixels in place only where they are 32-bit aligned.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        image = image.copy();
    if (colours > 0) {
        QList<QRgb> table(colours);
        std::memcpy(table.data(), data + sizeof header, colours * sizeof(QRgb));
        image.setColorTable(table);
    }
    return image;
}

} // namespace

QImage landscape() { return compiledIn("landscape"); }
QImage probe() { return compiledIn("probe"); }
QImage smallStone() { return compiledIn("smallstone"); }
QImage bigStone() { return compiledIn("bigstone"); }
QImage icon() { return compiledIn("icon"); }
QImage crashedRocket() { return compiledIn("crashedrocket"); }
QImage successPlanet() { return compiledIn("successplanet"); }
QImage splashPhoto() { return compiledIn("splashphoto"); }
QImage exitLander() { return compiledIn("exitlander"); }
QImage finaleBackground() { return compiledIn("finalebackground"); }
QImage handCursor() { return compiledIn("handcursor"); }

QPoint handCursorHotSpot()
{
    return QPoint(12, 1);
}

} // namespace artwork
