#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Writes a picture as a file of another kind than BMP that the game reads
// through Qt's readers, and says where cutting it leaves it short of its end.
namespace otherkinds {

enum class Kind {
    Jpeg,
    ProgressiveJpeg,    // several scans
    JpegWithThumbnail,  // an EXIF segment holding a whole JPEG thumbnail
    Gif,
    Png,
};

QList<Kind> kinds();
QString nameOf(Kind kind);

struct Cut {
    qsizetype keep = 0;  // bytes kept
    QString where;
};

struct File {
    QByteArray bytes;
    QImage expected;  // RGB32; null where the kind loses detail (JPEG): then only Qt's reading counts
    QList<Cut> cuts;
};

File write(const QImage &picture, Kind kind);

} // namespace otherkinds
