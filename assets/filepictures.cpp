// The picture files the game reads from its folder at run time.

#include "assets/artwork.h"
#include "assets/filepictures.h"

#include <QDir>

namespace artwork {

QStringList pictureFileNames()
{
    return {"fondovorun.bmp", "sonda1.bmp",      "sonda2.bmp",       "sonda3.bmp",
            "sonda1g.bmp",    "sonda2g.bmp",     "sonda3g.bmp",      "sondafoto.bmp",
            "sondafotog.bmp", "sondacoge.bmp",   "sondacogeg.bmp",   "capsula.bmp",
            "piedragrande.bmp"};
}

QImage pictureFile(const QString &name)
{
    // A trailing "g" before the extension marks the probe facing left.
    if (name == "fondovorun.bmp")
        return landscape();
    if (name == "sonda1.bmp" || name == "sonda2.bmp" || name == "sonda3.bmp")
        return probeWalking(name.at(5).digitValue());
    if (name == "sonda1g.bmp" || name == "sonda2g.bmp" || name == "sonda3g.bmp")
        return facingLeft(probeWalking(name.at(5).digitValue()));
    if (name == "sondafoto.bmp")
        return probePhoto();
    if (name == "sondafotog.bmp")
        return facingLeft(probePhoto());
    if (name == "sondacoge.bmp")
        return probeGrab();
    if (name == "sondacogeg.bmp")
        return facingLeft(probeGrab());
    if (name == "capsula.bmp")
        return capsule();
    if (name == "piedragrande.bmp")
        return bigStone();
    return QImage();
}

bool writePictureFiles(const QString &folder)
{
    QDir dir(folder);
    if (!dir.mkpath("."))
        return false;
    bool written = true;
    for (const QString &name : pictureFileNames()) {
        // Opaque 32-bit pictures are written by Qt as 24-bit BMP files.
        const QImage picture = pictureFile(name).convertToFormat(QImage::Format_RGB32);
        written = picture.save(dir.filePath(name), "BMP") && written;
    }
    return written;
}

} // namespace artwork
