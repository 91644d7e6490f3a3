/*
 * Turns a frame number and a facing into a bitmap's file name and puts that bitmap into a picture
 * box. The caller keeps the counter between ticks and supplies the loader, so nothing is stored
 * here.
 */
#include "game/core/walkingcycle.h"

#include "game/core/picturebox.h"

QString walkingFrameFile(qint16 frame, const QString &facing)
{
    static const char *const pictures[] = {"sonda1", "sonda2", "sonda3", "sonda2"};
    // The mask keeps the index inside the table for every frame value: frame 4 gives 3, and frame
    // 0 gives -1 & 3 = 3, both "sonda2".
    return probePictureFile(QLatin1String(pictures[(frame - 1) & 3]), facing);
}

QString probePictureFile(const QString &name, const QString &facing)
{
    // Any facing other than exactly "derecha", even an empty one, takes the left-facing picture.
    const QString side = facing == QLatin1String("derecha") ? QString() : QStringLiteral("g");
    return QStringLiteral("\\") + name + side + QStringLiteral(".bmp");
}

void walkingCycleStep(qint16 &fotograma, const QString &facing, PictureBox &box,
                      const std::function<QImage(const QString &)> &loadPicture)
{
    fotograma = fotograma + 1;
    showWalkingFrame(fotograma, facing, box, loadPicture);
}

void showWalkingFrame(qint16 &fotograma, const QString &facing, PictureBox &box,
                      const std::function<QImage(const QString &)> &loadPicture)
{
    const QString file = walkingFrameFile(fotograma, facing);
    box.setPicture(file, loadPicture(file));
    if (fotograma == 4)
        fotograma = 0;
}
