// The landscape of Vorun: teal sky, orange hills, the orange plain the probe
// drives on and the brown ground along the bottom.

#include "assets/artwork.h"
#include "assets/painting.h"

#include <iterator>
#include <vector>

namespace artwork {

using namespace paint;

namespace {

// A range of hills: a smooth silhouette through the given peaks, closed down
// to the plain.
QPainterPath hillRange(const std::initializer_list<QPointF> &crest, qreal base)
{
    QPainterPath path;
    const std::vector<QPointF> points(crest);
    path.moveTo(-20, base);
    path.lineTo(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF &a = points[i - 1];
        const QPointF &b = points[i];
        const qreal dx = (b.x() - a.x()) / 2;
        path.cubicTo(a.x() + dx, a.y(), b.x() - dx, b.y(), b.x(), b.y());
    }
    path.lineTo(landscapeWidth + 20, base);
    path.closeSubpath();
    return path;
}

} // namespace

QImage landscape()
{
    QImage image = canvas(landscapeWidth, landscapeHeight, sky());
    QPainter p;
    begin(p, image);

    // Thin dark streaks of cloud high in the sky, kept clear of the sky's left
    // part, where the main window writes the mission and the finale its texts.
    p.setPen(pen(skyLine(), 3));
    p.drawLine(QPointF(280, 10), QPointF(560, 10));
    p.drawLine(QPointF(600, 7), QPointF(690, 7));
    p.drawLine(QPointF(440, 26), QPointF(690, 26));
    p.setPen(pen(skyLine(), 2));
    p.drawLine(QPointF(450, 46), QPointF(620, 46));
    p.drawLine(QPointF(480, 64), QPointF(690, 64));
    p.drawLine(QPointF(430, 86), QPointF(560, 86));
    p.drawLine(QPointF(590, 104), QPointF(690, 104));

    // Far hills: tall and darker.
    const QPainterPath far = hillRange({{-20, 215}, {70, 160}, {170, 210}, {260, 145},
                                        {380, 200}, {470, 170}, {560, 135}, {650, 195},
                                        {722, 175}},
                                       plainTop);
    p.setPen(pen(stroke(), 3));
    p.setBrush(farHill());
    p.drawPath(far);

    // Near hills: low and round, lighter.
    const QPainterPath near = hillRange({{-20, 262}, {90, 232}, {200, 267}, {320, 224},
                                         {440, 260}, {540, 237}, {640, 264}, {722, 247}},
                                        plainTop);
    p.setBrush(nearHill());
    p.drawPath(near);

    // Brown strokes shading the slopes.
    p.setPen(pen(stroke(), 2.5));
    p.setBrush(Qt::NoBrush);
    const QLineF farStrokes[] = {
        {{70, 170}, {56, 200}},   {{78, 175}, {92, 207}},   {{260, 157}, {244, 195}},
        {{266, 163}, {286, 200}}, {{560, 147}, {542, 187}}, {{568, 153}, {590, 191}},
        {{470, 181}, {462, 209}}, {{650, 205}, {640, 227}},
    };
    for (const QLineF &line : farStrokes)
        p.drawLine(line);
    const QLineF nearStrokes[] = {
        {{90, 244}, {70, 284}},   {{104, 248}, {120, 290}}, {{320, 236}, {300, 282}},
        {{334, 240}, {352, 288}}, {{540, 249}, {524, 288}}, {{552, 252}, {566, 292}},
        {{200, 278}, {196, 298}}, {{440, 272}, {446, 298}}, {{640, 276}, {632, 298}},
    };
    for (const QLineF &line : nearStrokes)
        p.drawLine(line);

    // Low dunes where the hills meet the plain, their crests outlined in brown;
    // everything below them is flat.
    QPainterPath dunes;
    const qreal base = plainTop - 1;
    const qreal widths[] = {46, 62, 38, 70, 54, 44, 66, 40, 58, 72, 50, 60, 48};
    qreal x = -14;
    dunes.moveTo(x, base);
    for (int i = 0; x < landscapeWidth + 10; ++i) {
        const qreal w = widths[i % std::size(widths)];
        dunes.quadTo(x + w / 2, base - 7 - (i % 3) * 2, x + w, base);
        x += w;
    }
    QPainterPath dunesFilled = dunes;
    dunesFilled.lineTo(x, base + 2);
    dunesFilled.lineTo(-14, base + 2);
    dunesFilled.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(plain());
    p.drawPath(dunesFilled);
    p.setPen(pen(stroke(), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dunes);

    // The plain and the ground are flat, so the sprites drawn over them blend in.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, plainTop, landscapeWidth, groundTop - plainTop, plain());
    p.fillRect(0, groundTop, landscapeWidth, landscapeHeight - groundTop, ground());
    p.end();
    return image;
}

QImage finaleBackground()
{
    // The black line covers rows 382 and 383, the last two of the plain, right
    // on the ground: the finale's probe walks along it.
    static_assert(groundTop == 384, "the finale's line must sit on the ground");
    QImage image = landscape();
    QPainter p(&image);
    p.fillRect(0, 382, image.width(), 2, Qt::black);
    return image;
}

} // namespace artwork
