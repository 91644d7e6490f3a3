#pragma once

// Shared colours and small painting helpers for the artwork library; not part
// of its public header.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace artwork::paint {

// The landscape's colours. The probe, stone and capsule pictures are drawn
// over the landscape as opaque rectangles, so their backgrounds use exactly
// these plain and ground colours.
inline QColor sky() { return QColor(58, 166, 160); }
inline QColor skyLine() { return QColor(24, 84, 90); }
inline QColor farHill() { return QColor(212, 108, 44); }
inline QColor nearHill() { return QColor(228, 128, 46); }
inline QColor plain() { return QColor(240, 150, 58); }
inline QColor ground() { return QColor(138, 84, 40); }
inline QColor stroke() { return QColor(110, 58, 24); }   // brown strokes on the hills
inline QColor outline() { return QColor(34, 34, 38); }   // outlines of machines

// The landscape picture: flat plain from row plainTop, brown ground from row
// groundTop to the bottom. The finale draws it unstretched with the probe's
// box over rows 315 to 380, so the plain is flat well above that.
constexpr int landscapeWidth = 702;
constexpr int landscapeHeight = 449;
constexpr int plainTop = 312;
constexpr int groundTop = 384;

// The main window stretches the landscape over top 525, height 7230 twips.
// For a picture of pictureHeight rows stretched over a box from boxTop,
// boxHeight twips high: the row at which the landscape's ground starts behind
// it, so that a sprite's own ground strip lines up with the landscape's.
int groundRowBehind(double boxTop, double boxHeight, int pictureHeight);

// A blank opaque picture filled with one colour.
QImage canvas(int width, int height, const QColor &fill);

// A painter on image with antialiasing on.
void begin(QPainter &painter, QImage &image);

// A pen of the given colour and width with round caps and joins.
QPen pen(const QColor &colour, qreal width);

// A closed, gently irregular outline around centre, like a stone or a crater
// rim: corners points around an ellipse of radii rx, ry, each pushed in or out
// by up to roughness (a fraction of the radius), the same for the same seed.
QPainterPath lumpyShape(const QPointF &centre, qreal rx, qreal ry, int corners,
                        qreal roughness, quint32 seed, bool rounded = true);

} // namespace artwork::paint
