#pragma once

#include <QImage>
#include <QString>

// The picture files that lie beside the program, named by literals such as
// "\sonda1.bmp" and read anew at every use.
namespace picturefiles {

// The path of a file literal inside a folder.
QString pathOf(const QString &folder, const QString &file);

// Reads a picture; on failure returns a null image and says what is wrong with
// the file, naming it: missing, not a file, unreadable, cut short or no picture.
QImage read(const QString &folder, const QString &file, QString *error);

// Reads a picture from the program's folder. A file that cannot be read as a
// whole picture ends the program with that message and exit status 1.
QImage readOrQuit(const QString &file);

} // namespace picturefiles
