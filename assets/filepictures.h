#pragma once

// Pictures behind the picture files that the public header does not name.

#include <QImage>

namespace artwork {

QImage probeWalking(int frame);   // frames 1 to 3, facing right
QImage probePhoto();              // taking a photograph, facing right
QImage probeGrab();               // reaching down with its claw, facing right
QImage facingLeft(const QImage &facingRight);

QImage capsule();                 // 61 x 56, the landing capsule

} // namespace artwork
