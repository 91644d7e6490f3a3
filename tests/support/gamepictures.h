#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QStringList>

// The thirteen picture files the game reads from its own folder, as the build
// rendered them beside the tests, which share the game's folder.
namespace gamepictures {

inline const QStringList fileNames = {
    "capsula.bmp",   "fondovorun.bmp", "piedragrande.bmp", "sonda1.bmp",    "sonda1g.bmp",
    "sonda2.bmp",    "sonda2g.bmp",    "sonda3.bmp",       "sonda3g.bmp",   "sondacoge.bmp",
    "sondacogeg.bmp", "sondafoto.bmp", "sondafotog.bmp",
};

// One of them, read by Qt's own reader.
inline QImage read(const QString &name)
{
    return QImageReader(QDir(QCoreApplication::applicationDirPath()).filePath(name)).read();
}

} // namespace gamepictures
