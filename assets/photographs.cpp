// Two "photographs": the cratered planet under a pink sky for the success
// window, and the rocky red plain with a landed craft for the opening window.

#include "assets/artwork.h"
#include "assets/painting.h"

#include <QRandomGenerator>
#include <QtMath>

namespace artwork {

using namespace paint;

namespace {

// A crater seen at a slant: a shadowed bowl, lit on its far wall, with a rim.
void crater(QPainter &p, const QPointF &at, qreal rx, qreal ry)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 160, 140));
    p.drawEllipse(at + QPointF(0, ry * 0.25), rx * 1.18, ry * 1.25);   // rim
    QLinearGradient bowl(at.x() - rx, at.y() - ry, at.x() + rx * 0.4, at.y() + ry);
    bowl.setColorAt(0, QColor(70, 28, 34));
    bowl.setColorAt(0.6, QColor(120, 58, 60));
    bowl.setColorAt(1, QColor(214, 150, 140));
    p.setBrush(bowl);
    p.drawEllipse(at, rx, ry);
}

// A rock on the ground, lit from the upper left, with its shadow.
void rock(QPainter &p, const QPointF &at, qreal size, quint32 seed, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 34, 20, 150));
    p.drawEllipse(at + QPointF(size * 0.7, size * 0.45), size * 1.3, size * 0.35);
    const QPainterPath shape = lumpyShape(at, size * 1.1, size * 0.7, 8, 0.25, seed);
    QLinearGradient light(at.x() - size, at.y() - size, at.x() + size, at.y() + size * 0.5);
    light.setColorAt(0, colour.lighter(135));
    light.setColorAt(1, colour.darker(160));
    p.setBrush(light);
    p.drawPath(shape);
}

// A solar panel: a dark blue quadrilateral divided into cells.
void solarPanel(QPainter &p, const QPolygonF &corners, int across, int down)
{
    p.setPen(pen(QColor(30, 30, 40), 2));
    p.setBrush(QColor(44, 56, 96));
    p.drawPolygon(corners);
    p.setPen(QPen(QColor(140, 150, 190), 1));
    for (int i = 1; i < across; ++i) {
        const qreal t = qreal(i) / across;
        p.drawLine(corners[0] + (corners[1] - corners[0]) * t,
                   corners[3] + (corners[2] - corners[3]) * t);
    }
    for (int i = 1; i < down; ++i) {
        const qreal t = qreal(i) / down;
        p.drawLine(corners[0] + (corners[3] - corners[0]) * t,
                   corners[1] + (corners[2] - corners[1]) * t);
    }
}

} // namespace

QImage successPlanet()
{
    const int width = 718, height = 399;
    QImage image = canvas(width, height, Qt::white);
    QPainter p;
    begin(p, image);

    QLinearGradient skyShade(0, 0, 0, 240);
    skyShade.setColorAt(0, QColor(236, 150, 180));
    skyShade.setColorAt(1, QColor(252, 212, 222));
    p.fillRect(image.rect(), skyShade);

    // The sun and its glow, upper left.
    const QPointF sun(88, 66);
    QRadialGradient glow(sun, 170);
    glow.setColorAt(0, QColor(255, 255, 240, 255));
    glow.setColorAt(0.12, QColor(255, 250, 210, 240));
    glow.setColorAt(0.3, QColor(255, 220, 220, 110));
    glow.setColorAt(1, QColor(255, 200, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 170, 170);
    p.setBrush(Qt::white);
    p.drawEllipse(sun, 22, 22);

    // The planet's curved surface, lit from the sun's side.
    const QPointF centre(359, 1500);
    const qreal radius = 1290;
    QPainterPath surface;
    surface.addEllipse(centre, radius, radius);
    QRadialGradient lit(QPointF(200, 230), 700);
    lit.setColorAt(0, QColor(226, 150, 130));
    lit.setColorAt(0.5, QColor(176, 96, 92));
    lit.setColorAt(1, QColor(96, 44, 56));
    p.setBrush(lit);
    p.drawPath(surface);

    // Craters, flatter near the horizon.
    p.save();
    p.setClipPath(surface);
    QRandomGenerator random(11);
    for (int i = 0; i < 34; ++i) {
        const qreal x = random.bounded(double(width));
        const qreal y = 218 + random.bounded(185.0);
        const qreal depth = (y - 210) / 190;        // 0 at the horizon, 1 at the bottom
        const qreal rx = 6 + depth * (10 + random.bounded(36.0));
        crater(p, {x, y}, rx, rx * (0.22 + 0.2 * depth));
    }
    crater(p, {140, 330}, 92, 34);
    crater(p, {470, 262}, 46, 12);
    // A thin bright rim along the lit horizon.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 210, 160), 4));
    p.drawEllipse(centre, radius - 2, radius - 2);
    p.restore();
    p.end();
    return image;
}

QImage splashPhoto()
{
    const int width = 576, height = 404;
    QImage image = canvas(width, height, Qt::white);
    QPainter p;
    begin(p, image);

    // A pale pink sky, lightest at the top where the title sits.
    const qreal horizon = 176;
    QLinearGradient skyShade(0, 0, 0, horizon);
    skyShade.setColorAt(0, QColor(246, 228, 228));
    skyShade.setColorAt(1, QColor(228, 180, 172));
    p.fillRect(QRectF(0, 0, width, horizon + 2), skyShade);

    // Low hills on the horizon and the reddish plain.
    QPainterPath hills;
    hills.moveTo(0, horizon);
    hills.cubicTo(90, horizon - 14, 150, horizon - 4, 210, horizon - 8);
    hills.cubicTo(300, horizon - 22, 380, horizon - 2, 470, horizon - 10);
    hills.cubicTo(520, horizon - 16, 560, horizon - 6, width, horizon - 8);
    hills.lineTo(width, horizon + 4);
    hills.lineTo(0, horizon + 4);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(188, 136, 112));
    p.drawPath(hills);
    QLinearGradient plainShade(0, horizon, 0, height);
    plainShade.setColorAt(0, QColor(190, 120, 86));
    plainShade.setColorAt(1, QColor(150, 74, 44));
    p.setBrush(plainShade);
    p.drawRect(QRectF(0, horizon, width, height - horizon));

    // Rocks strewn over the plain, bigger as they come nearer.
    QRandomGenerator random(5);
    for (int i = 0; i < 150; ++i) {
        const qreal t = std::pow(random.generateDouble(), 1.6);   // more rocks far away
        const qreal y = horizon + 4 + t * (height - horizon);
        const qreal x = random.bounded(double(width));
        const qreal size = 1.5 + t * t * 22 * (0.4 + random.generateDouble());
        const int shade = 90 + random.bounded(50);
        rock(p, {x, y}, size, 200 + i, QColor(shade + 30, shade - 20, shade - 50));
    }

    // The landed craft along the bottom: solar panels on its open petals...
    solarPanel(p, QPolygonF({QPointF(-20, 330), QPointF(150, 318), QPointF(190, 380),
                             QPointF(-20, 404)}), 6, 3);
    solarPanel(p, QPolygonF({QPointF(170, 332), QPointF(330, 326), QPointF(360, 404),
                             QPointF(200, 404)}), 5, 3);

    // ...and its crumpled white airbags.
    const struct { QPointF at; qreal rx, ry; } bags[] = {
        {{40, 400}, 60, 26}, {{120, 392}, 44, 22}, {{200, 398}, 40, 18},
        {{300, 396}, 56, 20}, {{384, 388}, 40, 24}, {{436, 400}, 34, 14},
    };
    for (int i = 0; i < 6; ++i) {
        const auto &bag = bags[i];
        const QPainterPath blob = lumpyShape(bag.at, bag.rx, bag.ry, 11, 0.18, 300 + i);
        QLinearGradient fold(bag.at.x() - bag.rx, bag.at.y() - bag.ry, bag.at.x() + bag.rx,
                             bag.at.y() + bag.ry);
        fold.setColorAt(0, QColor(252, 252, 250));
        fold.setColorAt(0.7, QColor(214, 212, 210));
        fold.setColorAt(1, QColor(170, 164, 160));
        p.setPen(pen(QColor(130, 120, 116), 1.5));
        p.setBrush(fold);
        p.drawPath(blob);
        // Creases in the fabric.
        p.setPen(pen(QColor(150, 144, 140), 1.5));
        for (int k = 0; k < 4; ++k) {
            const qreal a = random.bounded(2 * M_PI);
            const QPointF from = bag.at + QPointF(qCos(a) * bag.rx * 0.2, qSin(a) * bag.ry * 0.2);
            const QPointF to = bag.at + QPointF(qCos(a) * bag.rx * 0.75, qSin(a) * bag.ry * 0.75);
            QPainterPath crease;
            crease.moveTo(from);
            crease.quadTo((from + to) / 2 + QPointF(4, -3), to);
            p.drawPath(crease);
        }
    }

    // A small six-wheeled rover at the lower right.
    p.save();
    p.translate(488, 322);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 30, 16, 150));
    p.drawEllipse(QPointF(4, 28), 50, 7);
    const QPen line = pen(QColor(30, 26, 24), 2);
    p.setPen(line);
    p.setBrush(QColor(170, 170, 176));
    p.drawRect(QRectF(-26, 0, 52, 16));                  // body
    p.setPen(pen(QColor(30, 26, 24), 2.5));
    p.drawLine(QPointF(-34, 24), QPointF(-20, 12));       // rocker legs
    p.drawLine(QPointF(-20, 12), QPointF(0, 24));
    p.drawLine(QPointF(14, 12), QPointF(34, 24));
    for (qreal x : {-34.0, 0.0, 34.0}) {
        p.setPen(line);
        p.setBrush(QColor(60, 58, 60));
        p.drawEllipse(QPointF(x, 24), 8, 8);
        p.setBrush(QColor(190, 190, 196));
        p.drawEllipse(QPointF(x, 24), 3, 3);
    }
    solarPanel(p, QPolygonF({QPointF(-32, -8), QPointF(30, -8), QPointF(36, 0),
                             QPointF(-30, 0)}), 5, 1);
    p.setPen(pen(QColor(30, 26, 24), 2));
    p.drawLine(QPointF(20, -8), QPointF(22, -30));         // antenna
    p.setBrush(QColor(200, 200, 206));
    p.drawEllipse(QPointF(22, -31), 2.5, 2.5);
    p.drawRect(QRectF(-30, 4, 8, 8));                      // camera
    p.restore();
    p.end();
    return image;
}

} // namespace artwork
