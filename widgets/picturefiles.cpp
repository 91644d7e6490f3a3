#include "widgets/picturefiles.h"

#include "widgets/bmpdecoder.h"
#include "widgets/gifcheck.h"
#include "widgets/jpegcheck.h"
#include "widgets/pngcheck.h"
#include "widgets/xbmxpmcheck.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace picturefiles {
namespace {

// Whether a file of a kind that Qt's readers would show even when cut short
// ends before the end its format marks.
bool endsEarly(const QByteArray &format, const QByteArray &data)
{
    if (format == "jpeg")
        return jpegcheck::cutShort(data);
    if (format == "gif")
        return gifcheck::cutShort(data);
    if (format == "png")
        return pngcheck::cutShort(data);
    if (format == "xbm" || format == "xpm")
        return xbmxpmcheck::cutShort(data);
    return false;
}

} // namespace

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
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("No se encuentra el archivo de imagen %1").arg(path);
        return QImage();
    }
    // A folder, a FIFO or a device is looked at before it is opened: opening a
    // FIFO would wait for a writer, and a device may never end.
    if (!info.isFile()) {
        *error = QStringLiteral("%1 no es un archivo de imagen").arg(path);
        return QImage();
    }
    QFile device(path);
    QByteArray data;
    if (device.open(QIODevice::ReadOnly))
        data = device.readAll();
    if (!device.isOpen() || device.error() != QFileDevice::NoError) {
        *error = QStringLiteral("No se puede leer el archivo de imagen %1").arg(path);
        return QImage();
    }

    // Every BMP file is read here, so that one cut short is always refused;
    // a file of another kind goes to Qt's readers, and is refused as cut short
    // when it ends before its format's end or the reader that knows it fails.
    const bmpdecoder::Result bmp = bmpdecoder::decode(data);
    switch (bmp.outcome) {
    case bmpdecoder::Outcome::Picture:
        return bmp.image;
    case bmpdecoder::Outcome::NotBmp: {
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        if (format.isEmpty())
            break;
        const QImage image = endsEarly(format, data) ? QImage() : reader.read();
        if (!image.isNull())
            return image;
        [[fallthrough]];
    }
    case bmpdecoder::Outcome::CutShort:
        *error = QStringLiteral("La imagen %1 está incompleta").arg(path);
        return QImage();
    case bmpdecoder::Outcome::Invalid:
        break;
    }
    *error = QStringLiteral("El archivo %1 no es una imagen válida").arg(path);
    return QImage();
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
