#include "picturefiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

// The game's own picture files are uncompressed 24-bit bottom-up BMP files.
// They are decoded here directly, into the same RGB32 image QImageReader makes
// of them, because Qt's general BMP reader takes several times longer: the
// landscape is read as the main window opens and a probe frame at every tick of
// the idle animation. Any other file gives a null image and goes to QImageReader;
// a plain BMP file whose pixels stop short sets truncated, since Qt's reader
// would show what is there and leave the rest blank.
QImage readPlainBmp(const QString &path, bool *truncated)
{
    *truncated = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray data = file.readAll();
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype size = data.size();
    if (size < 54 || p[0] != 'B' || p[1] != 'M')
        return QImage();
    const quint32 offset = le32(p + 10);
    const qint32 width = qint32(le32(p + 18));
    const qint32 height = qint32(le32(p + 22));
    if (le32(p + 14) != 40 || le16(p + 26) != 1 || le16(p + 28) != 24 || le32(p + 30) != 0
        || width <= 0 || height <= 0 || width > 32768 || height > 32768 || offset < 54)
        return QImage();
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (qsizetype(offset) + stride * height > size) {
        *truncated = true;
        return QImage();
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    for (qint32 y = 0; y < height; ++y) {
        const uchar *src = p + offset + stride * (height - 1 - y);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (qint32 x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    image.setDotsPerMeterX(qint32(le32(p + 38)));
    image.setDotsPerMeterY(qint32(le32(p + 42)));
    return image;
}

} // namespace

namespace picturefiles {

QString pathOf(const QString &folder, const QString &file)
{
    QString name = file;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return QDir(folder).filePath(name);
}

QImage read(const QString &folder, const QString &file, QString *error)
{
    const QString path = pathOf(folder, file);
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("No se encuentra el archivo de imagen %1").arg(path);
        return QImage();
    }
    bool truncated = false;
    QImage plain = readPlainBmp(path, &truncated);
    if (!plain.isNull())
        return plain;
    if (truncated) {
        *error = QStringLiteral("La imagen %1 está incompleta").arg(path);
        return QImage();
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        *error = QStringLiteral("No se puede leer la imagen %1: %2").arg(path, reader.errorString());
    return image;
}

QImage readOrQuit(const QString &file)
{
    QString error;
    QImage image = read(QCoreApplication::applicationDirPath(), file, &error);
    if (!image.isNull())
        return image;
    std::fprintf(stderr, "vorun: %s\n", qPrintable(error));
    std::fflush(stderr);
    QMessageBox::critical(nullptr, QStringLiteral("Investigación en Vorun"), error);
    std::exit(1);
}

} // namespace picturefiles
