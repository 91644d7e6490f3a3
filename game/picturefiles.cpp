#include "picturefiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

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
