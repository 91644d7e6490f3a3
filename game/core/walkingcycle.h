#pragma once

#include <QImage>
#include <QString>

#include <functional>

class PictureBox;

// One step of the probe's walking cycle: advances the frame counter, puts the
// frame's picture for the facing into the box (frames 1 to 4 show pictures 1,
// 2, 3, 2) and after frame 4 sets the counter back to 0. The main window's
// idle animation and the finale's walking probe both use it.
void walkingCycleStep(qint16 &fotograma, const QString &facing, PictureBox &box,
                      const std::function<QImage(const QString &)> &loadPicture);

// The step without its first move: puts the picture of the frame the counter
// already names into the box and after frame 4 sets the counter back to 0. The
// finale advances its counter first and shows the frame later in its tick.
void showWalkingFrame(qint16 &fotograma, const QString &facing, PictureBox &box,
                      const std::function<QImage(const QString &)> &loadPicture);

// The picture file of a frame, 1 to 4, for a facing ("derecha" or "izquierda").
QString walkingFrameFile(qint16 frame, const QString &facing);

// A probe picture file for a facing: the left-facing one carries a "g" before
// the extension ("\sondafoto.bmp", "\sondafotog.bmp").
QString probePictureFile(const QString &name, const QString &facing);
