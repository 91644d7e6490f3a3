// The stones the probe collects and the capsule it returns to, each standing
// where the plain's orange meets the brown ground, so that the pictures blend
// into the landscape they are drawn over.

#include "assets/artwork.h"
#include "assets/filepictures.h"
#include "assets/painting.h"

namespace artwork {

using namespace paint;

namespace {

const QColor stoneTeal(60, 158, 152);
const QColor stoneOlive(140, 138, 58);
const QColor stoneGrey(142, 146, 152);
const QColor stoneOutline(122, 26, 28);
const QColor shadow(104, 60, 28);

// Where the main window shows these pictures, in twips: the small stones at
// top 6450 in boxes 390 high; the big stone and the capsule in a box 840 high
// whose top is 6160 to 6190 (a little lower on later rounds), 6175 between.
constexpr double smallStoneTop = 6450, smallStoneBoxHeight = 390;
constexpr double bigBoxTop = 6175, bigBoxHeight = 840;

// A picture of the plain above and the ground below row groundRow.
QImage groundPicture(int width, int height, int groundRow)
{
    QImage image = canvas(width, height, plain());
    QPainter p(&image);
    p.fillRect(0, groundRow, width, height - groundRow, ground());
    return image;
}

// A faceted stone filling box: teal face at the top left, olive face to the
// right, grey underneath, with dark red edges.
void paintStone(QPainter &p, const QRectF &box, qreal outlineWidth)
{
    auto at = [&](qreal u, qreal v) {
        return QPointF(box.left() + u * box.width(), box.top() + v * box.height());
    };
    auto polygon = [&](const std::initializer_list<QPointF> &unit) {
        QPainterPath path;
        bool first = true;
        for (const QPointF &point : unit) {
            const QPointF q = at(point.x(), point.y());
            if (first)
                path.moveTo(q);
            else
                path.lineTo(q);
            first = false;
        }
        path.closeSubpath();
        return path;
    };

    const QPainterPath outlinePath = polygon({{0.04, 0.78}, {0.10, 0.38}, {0.33, 0.10},
                                              {0.60, 0.00}, {0.84, 0.16}, {0.99, 0.50},
                                              {0.95, 0.86}, {0.72, 1.00}, {0.28, 1.00},
                                              {0.08, 0.95}});

    // Shadow on the ground under the stone.
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(at(0.5, 0.98), box.width() * 0.5, box.height() * 0.07);

    p.setBrush(stoneGrey);
    p.drawPath(outlinePath);
    p.save();
    p.setClipPath(outlinePath);
    p.setBrush(stoneTeal);
    p.drawPath(polygon({{0, 0}, {0.60, 0}, {0.50, 0.46}, {0.22, 0.62}, {0, 0.66}}));
    p.setBrush(stoneOlive);
    p.drawPath(polygon({{0.60, 0}, {1, 0}, {1, 1}, {0.74, 1}, {0.64, 0.58}, {0.50, 0.46}}));
    // Light glints on the faces.
    p.setBrush(QColor(150, 214, 206));
    p.drawPath(polygon({{0.22, 0.30}, {0.40, 0.16}, {0.44, 0.20}, {0.27, 0.36}}));
    p.setBrush(QColor(190, 186, 110));
    p.drawPath(polygon({{0.72, 0.18}, {0.80, 0.24}, {0.84, 0.44}, {0.78, 0.40}}));
    p.setBrush(QColor(112, 116, 122));
    p.drawPath(polygon({{0.30, 0.82}, {0.60, 0.76}, {0.66, 0.96}, {0.28, 1.0}}));
    p.restore();

    // Edges between the faces, then the outline.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(stoneOutline, outlineWidth * 0.7));
    QPainterPath edges;
    edges.moveTo(at(0.60, 0.00));
    edges.lineTo(at(0.50, 0.46));
    edges.lineTo(at(0.22, 0.62));
    edges.lineTo(at(0.06, 0.70));
    edges.moveTo(at(0.50, 0.46));
    edges.lineTo(at(0.64, 0.58));
    edges.lineTo(at(0.74, 1.00));
    p.drawPath(edges);
    p.setPen(pen(stoneOutline, outlineWidth));
    p.drawPath(outlinePath);
}

} // namespace

QImage smallStone()
{
    QImage image = groundPicture(61, 42, groundRowBehind(smallStoneTop, smallStoneBoxHeight, 42));
    QPainter p;
    begin(p, image);
    paintStone(p, QRectF(6, 7, 49, 31), 3);
    p.end();
    return image;
}

QImage bigStone()
{
    QImage image = groundPicture(90, 106, groundRowBehind(bigBoxTop, bigBoxHeight, 106));
    QPainter p;
    begin(p, image);
    paintStone(p, QRectF(7, 26, 76, 70), 4);
    p.end();
    return image;
}

QImage capsule()
{
    QImage image = groundPicture(61, 56, groundRowBehind(bigBoxTop, bigBoxHeight, 56));
    QPainter p;
    begin(p, image);

    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(30.5, 49), 26, 3.5);

    // Three landing legs with round feet.
    p.setPen(pen(outline(), 2.5));
    p.drawLine(QPointF(15, 38), QPointF(6, 48));
    p.drawLine(QPointF(46, 38), QPointF(55, 48));
    p.drawLine(QPointF(30.5, 40), QPointF(30.5, 49));
    p.setBrush(QColor(120, 124, 130));
    p.setPen(pen(outline(), 1.5));
    p.drawEllipse(QPointF(6, 48.5), 4, 1.8);
    p.drawEllipse(QPointF(55, 48.5), 4, 1.8);
    p.drawEllipse(QPointF(30.5, 49.5), 4, 1.8);

    // The cone, shaded from a bright left side to a grey right side.
    QPainterPath cone;
    cone.moveTo(9, 38);
    cone.lineTo(22, 9);
    cone.quadTo(30.5, 3, 39, 9);
    cone.lineTo(52, 38);
    cone.closeSubpath();
    QLinearGradient shade(9, 0, 52, 0);
    shade.setColorAt(0, QColor(250, 250, 252));
    shade.setColorAt(0.55, QColor(226, 228, 232));
    shade.setColorAt(1, QColor(150, 154, 162));
    p.setPen(pen(outline(), 2.5));
    p.setBrush(shade);
    p.drawPath(cone);

    // Red band and the parachute cap on top.
    p.save();
    p.setClipPath(cone);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 44, 40));
    p.drawRect(QRectF(0, 30, 61, 4));
    p.restore();
    p.setPen(pen(outline(), 2));
    p.setBrush(QColor(110, 114, 122));
    p.drawRoundedRect(QRectF(25.5, 2, 10, 6), 2, 2);

    // Heat shield under the cone.
    p.setPen(pen(outline(), 2));
    p.setBrush(QColor(70, 48, 36));
    p.drawRoundedRect(QRectF(7, 36.5, 47, 6), 3, 3);

    // The round window.
    p.setPen(pen(outline(), 2));
    p.setBrush(QColor(150, 154, 162));
    p.drawEllipse(QPointF(30.5, 20), 7, 7);
    p.setBrush(QColor(40, 84, 150));
    p.drawEllipse(QPointF(30.5, 20), 4.6, 4.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 226, 255));
    p.drawEllipse(QPointF(28.8, 18.3), 1.6, 1.6);
    p.end();
    return image;
}

} // namespace artwork
