#pragma once

#include <QImage>
#include <QString>

// The picture files that lie beside the program, named by literals such as
// "\sonda1.bmp" and read anew at every use.
namespace picturefiles {

// The path of a file literal inside a folder.
QString pathOf(const QString &folder, const QString &file);

// Reads a picture; on failure returns a null image and says why, naming the file.
QImage read(const QString &folder, const QString &file, QString *error);

// Reads a picture from the program's folder. A file that is missing or is not a
// readable picture ends the program with a message naming it and exit status 1.
QImage readOrQuit(const QString &file);

} // namespace picturefiles
