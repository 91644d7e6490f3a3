// renderpictures SOURCES FILES PIXELS: renders the picture sources in SOURCES
// (SVG drawings and PNG pixel pictures) into the picture files the game reads
// at run time, written into FILES as 24-bit BMP, and into the pictures compiled
// into the game, written into PIXELS in the raw layout of rawpicture.h.

#include "assets/rawpicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// How a picture comes out of its source.
enum class Make {
    AsDrawn,      // opaque RGB32
    FacingLeft,   // opaque RGB32, mirrored left to right
    FinaleLine,   // opaque RGB32 with rows 382 and 383 black, where the finale's probe walks
    Indexed,      // 256 colours
    WithAlpha,    // ARGB32
};

struct Picture
{
    const char *name;
    const char *source;
    Make make;
    // Where it is not 0: the first row of the source's rect "ground", the
    // landscape's ground behind a picture that stands higher than its file.
    int groundFrom = 0;
};

// The picture files; a "g" before the extension marks the probe facing left.
const Picture pictureFiles[] = {
    {"fondovorun.bmp", "fondovorun.svg", Make::AsDrawn},
    {"sonda1.bmp", "sonda1.svg", Make::AsDrawn},
    {"sonda2.bmp", "sonda2.svg", Make::AsDrawn},
    {"sonda3.bmp", "sonda3.svg", Make::AsDrawn},
    {"sonda1g.bmp", "sonda1.svg", Make::FacingLeft},
    {"sonda2g.bmp", "sonda2.svg", Make::FacingLeft},
    {"sonda3g.bmp", "sonda3.svg", Make::FacingLeft},
    {"sondafoto.bmp", "sondafoto.svg", Make::AsDrawn},
    {"sondafotog.bmp", "sondafoto.svg", Make::FacingLeft},
    {"sondacoge.bmp", "sondacoge.svg", Make::AsDrawn},
    {"sondacogeg.bmp", "sondacoge.svg", Make::FacingLeft},
    {"capsula.bmp", "capsula.svg", Make::AsDrawn},
    {"piedragrande.bmp", "piedragrande.svg", Make::AsDrawn},
};

// The pictures compiled into the game, one for each function of artwork.h.
const Picture compiledIn[] = {
    {"landscape", "fondovorun.svg", Make::AsDrawn},
    {"finalebackground", "fondovorun.svg", Make::FinaleLine},
    {"probe", "sonda1.svg", Make::AsDrawn},
    {"smallstone", "smallstone.svg", Make::AsDrawn},
    {"bigstone", "piedragrande.svg", Make::AsDrawn, 69},
    {"icon", "icon.png", Make::Indexed},
    {"crashedrocket", "crashedrocket.svg", Make::AsDrawn},
    {"successplanet", "successplanet.svg", Make::AsDrawn},
    {"splashphoto", "splashphoto.svg", Make::AsDrawn},
    {"exitlander", "exitlander.svg", Make::AsDrawn},
    {"handcursor", "handcursor.png", Make::WithAlpha},
};

// The SVG text with its rect "ground", which reaches the picture's bottom,
// starting at row from instead; empty if it has no such rect.
QByteArray withGroundFrom(const QByteArray &svg, int from)
{
    static const QRegularExpression ground(
        QStringLiteral(R"re(<rect id="ground" x="0" y="(\d+)" width="(\d+)" height="(\d+)")re"));
    QString text = QString::fromUtf8(svg);
    const QRegularExpressionMatch found = ground.match(text);
    if (!found.hasMatch())
        return QByteArray();
    const int bottom = found.captured(1).toInt() + found.captured(3).toInt();
    text.replace(found.capturedStart(), found.capturedLength(),
                 QStringLiteral(R"re(<rect id="ground" x="0" y="%1" width="%2" height="%3")re")
                     .arg(from)
                     .arg(found.captured(2))
                     .arg(bottom - from));
    return text.toUtf8();
}

// A PNG as it is; an SVG rendered at its own size over white, its ground
// moved where groundFrom says.
QImage load(const QString &path, int groundFrom)
{
    if (path.endsWith(QLatin1String(".png")))
        return QImage(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray text = file.readAll();
    if (groundFrom != 0)
        text = withGroundFrom(text, groundFrom);
    QSvgRenderer svg(text);
    if (!svg.isValid())
        return QImage();
    QImage image(svg.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), svg.defaultSize()));
    return image;
}

QImage make(const QImage &source, Make how)
{
    switch (how) {
    case Make::AsDrawn:
        return source.convertToFormat(QImage::Format_RGB32);
    case Make::FacingLeft:
        return source.convertToFormat(QImage::Format_RGB32).mirrored(true, false);
    case Make::FinaleLine: {
        QImage image = source.convertToFormat(QImage::Format_RGB32);
        QPainter(&image).fillRect(0, 382, image.width(), 2, Qt::black);
        return image;
    }
    case Make::Indexed:
        return source.convertToFormat(QImage::Format_Indexed8);
    case Make::WithAlpha:
        return source.convertToFormat(QImage::Format_ARGB32);
    }
    return QImage();
}

// A picture in the raw layout of rawpicture.h.
bool writePixels(const QImage &image, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QList<QRgb> colours = image.colorTable();
    const RawPictureHeader header = {quint32(image.width()), quint32(image.height()),
                                     quint32(image.bytesPerLine()), quint32(image.format()),
                                     quint32(colours.size())};
    file.write(reinterpret_cast<const char *>(&header), sizeof header);
    file.write(reinterpret_cast<const char *>(colours.constData()), colours.size() * sizeof(QRgb));
    file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return file.flush() && file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: renderpictures SOURCES FILES PIXELS\n");
        return 2;
    }
    const QDir sources(arguments.at(1)), files(arguments.at(2)), pixels(arguments.at(3));
    for (const QDir &folder : {files, pixels}) {
        if (!folder.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "renderpictures: cannot make the folder %s\n",
                         qPrintable(folder.path()));
            return 1;
        }
    }

    QHash<QString, QImage> loaded;
    auto picture = [&](const Picture &p) {
        const QString source = sources.filePath(QLatin1String(p.source));
        const QString key = source + QLatin1Char('@') + QString::number(p.groundFrom);
        if (!loaded.contains(key))
            loaded.insert(key, load(source, p.groundFrom));
        const QImage image = loaded.value(key);
        if (image.isNull())
            std::fprintf(stderr, "renderpictures: cannot read %s\n", qPrintable(source));
        return image.isNull() ? QImage() : make(image, p.make);
    };

    bool written = true;
    for (const Picture &p : pictureFiles) {
        const QImage image = picture(p);
        const QString path = files.filePath(QLatin1String(p.name));
        // Opaque 32-bit pictures are written by Qt as 24-bit BMP files.
        if (image.isNull() || !image.save(path, "BMP")) {
            std::fprintf(stderr, "renderpictures: cannot write %s\n", qPrintable(path));
            written = false;
        }
    }
    for (const Picture &p : compiledIn) {
        const QImage image = picture(p);
        const QString path = pixels.filePath(QLatin1String(p.name) + QLatin1String(".pixels"));
        if (image.isNull() || !writePixels(image, path)) {
            std::fprintf(stderr, "renderpictures: cannot write %s\n", qPrintable(path));
            written = false;
        }
    }
    return written ? 0 : 1;
}
