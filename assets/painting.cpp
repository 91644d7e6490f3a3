/*
 * Provides the shared tools the pictures are painted with: opaque canvases, smooth painters, round
 * pens, irregular outlines, and the row where a sprite's ground must start. A caller makes a
 * canvas, opens a painter on it with begin, and ends that painter itself.
 */
#include "assets/painting.h"

#include <QRandomGenerator>
#include <QtMath>
#include <vector>

namespace artwork::paint {

QImage canvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

int groundRowBehind(double boxTop, double boxHeight, int pictureHeight)
{
    const double landscapeTop = 525, landscapeBoxHeight = 7230;
    // The ground starts at 525 + 384 * 7230 / 449, about 6708 twips. A box at 5700, 2000 high,
    // with 100 rows gives row 50. The result is not limited to the picture's rows.
    const double groundAt = landscapeTop + groundTop * landscapeBoxHeight / landscapeHeight;
    return qRound((groundAt - boxTop) / boxHeight * pictureHeight);
}

void begin(QPainter &painter, QImage &image)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPen pen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath lumpyShape(const QPointF &centre, qreal rx, qreal ry, int corners,
                        qreal roughness, quint32 seed, bool rounded)
{
    QRandomGenerator random(seed);
    std::vector<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        // The nudge is under a tenth of the spacing between corners, so they stay in order around
        // the centre.
        const qreal angle = 2 * M_PI * i / corners + random.bounded(0.6 / corners);
        const qreal push = 1.0 + roughness * (2 * random.generateDouble() - 1);
        points.emplace_back(centre.x() + rx * push * qCos(angle),
                            centre.y() + ry * push * qSin(angle));
    }

    QPainterPath path;
    if (!rounded) {
        path.moveTo(points[0]);
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        path.closeSubpath();
        return path;
    }
    // Rounded: a quadratic curve through the midpoints, bending at each corner.
    const size_t n = points.size();
    auto mid = [&](size_t i) { return (points[i % n] + points[(i + 1) % n]) / 2; };
    path.moveTo(mid(0));
    // The last step wraps round to corner 0 and ends at mid(0), where the path began.
    for (size_t i = 1; i <= n; ++i)
        path.quadTo(points[i % n], mid(i));
    path.closeSubpath();
    return path;
}

} // namespace artwork::paint
