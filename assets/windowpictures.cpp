// Cartoons for the failure and exit windows: a rocket crashed into the ground,
// and a lander on its legs seen through a round porthole.

#include "assets/artwork.h"
#include "assets/painting.h"

#include <QRandomGenerator>
#include <QtMath>
#include <vector>

namespace artwork {

using namespace paint;

namespace {

struct Puff { QPointF at; qreal r; };

// A cloud of black smoke: overlapping puffs merged into one outlined shape,
// with a few grey curls inside.
void smokeCloud(QPainter &p, std::initializer_list<Puff> puffs)
{
    QPainterPath cloud;
    for (const Puff &puff : puffs) {
        QPainterPath circle;
        circle.addEllipse(puff.at, puff.r, puff.r);
        cloud = cloud.united(circle);
    }
    p.setPen(pen(Qt::black, 2.5));
    p.setBrush(QColor(34, 34, 38));
    p.drawPath(cloud);
    p.save();
    p.setClipPath(cloud);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(92, 92, 100), 2.5));
    for (const Puff &puff : puffs) {
        const QRectF curl(puff.at.x() - puff.r * 0.6, puff.at.y() - puff.r * 0.6,
                          puff.r * 1.2, puff.r * 1.2);
        p.drawArc(curl, 70 * 16, 110 * 16);
    }
    p.restore();
}

// A crack: a black zigzag wedge from start along angle (degrees), narrowing
// to a point, with a short branch off its middle.
void crack(QPainter &p, QPointF start, qreal angle, qreal length, quint32 seed)
{
    QRandomGenerator random(seed);
    const int steps = 6;
    const qreal a = qDegreesToRadians(angle);
    const QPointF along(qCos(a), qSin(a));
    const QPointF across(-along.y(), along.x());
    std::vector<QPointF> spine{start};
    for (int i = 1; i <= steps; ++i) {
        const qreal side = (i % 2 ? 1 : -1) * (3 + random.bounded(4.0));
        spine.push_back(start + along * (length * i / steps) + across * side);
    }
    QPolygonF wedge;
    for (int i = 0; i <= steps; ++i)
        wedge << spine[i] + across * (2.5 * (steps - i) / steps);
    for (int i = steps; i >= 0; --i)
        wedge << spine[i] - across * (2.5 * (steps - i) / steps);
    p.setPen(pen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(wedge);

    const QPointF fork = spine[steps / 2];
    const qreal b = a + qDegreesToRadians(random.bounded(2) ? 35.0 : -35.0);
    p.setPen(pen(Qt::black, 1.5));
    p.drawLine(fork, fork + QPointF(qCos(b), qSin(b)) * length * 0.3);
}

} // namespace

QImage crashedRocket()
{
    QImage image = canvas(249, 255, QColor(214, 214, 216));
    QPainter p;
    begin(p, image);

    // Black smoke billowing up from the crash and drifting to the left.
    smokeCloud(p, {{{96, 150}, 16}, {{78, 128}, 20}, {{96, 104}, 22}, {{66, 96}, 20},
                   {{80, 70}, 24}, {{48, 66}, 20}, {{62, 40}, 22}, {{96, 44}, 18},
                   {{30, 36}, 16}, {{118, 82}, 16}});

    // The ground with a hump of earth thrown up around the nose.
    QPainterPath groundPath;
    groundPath.moveTo(-5, 180);
    groundPath.cubicTo(60, 172, 180, 176, 254, 168);
    groundPath.lineTo(254, 260);
    groundPath.lineTo(-5, 260);
    groundPath.closeSubpath();
    p.setPen(pen(Qt::black, 3));
    p.setBrush(QColor(170, 132, 96));
    p.drawPath(groundPath);

    // The rocket, nose first into the ground, tipped over to the right.
    p.save();
    p.translate(118, 196);
    p.rotate(28);
    const QColor white(246, 246, 246);
    const QColor red(214, 40, 36);
    // Fins at the tail.
    QPainterPath fin;
    fin.moveTo(-17, -100);
    fin.lineTo(-40, -132);
    fin.lineTo(-36, -148);
    fin.lineTo(-17, -128);
    fin.closeSubpath();
    p.setPen(pen(Qt::black, 3));
    p.setBrush(red);
    p.drawPath(fin);
    p.scale(-1, 1);
    p.drawPath(fin);
    p.scale(-1, 1);
    // Body and nose cone.
    QPainterPath body;
    body.moveTo(-17, -130);
    body.lineTo(-17, -40);
    body.quadTo(-15, -8, 0, 4);
    body.quadTo(15, -8, 17, -40);
    body.lineTo(17, -130);
    body.closeSubpath();
    p.setBrush(white);
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 196, 200));
    p.drawRect(QRectF(6, -140, 12, 150));             // shaded side
    p.setBrush(red);
    p.drawRect(QRectF(-20, -50, 40, 12));              // red band
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::black, 3));
    p.drawPath(body);
    // Nozzle, with the last wisps of exhaust.
    QPainterPath nozzle;
    nozzle.moveTo(-10, -130);
    nozzle.lineTo(-14, -142);
    nozzle.lineTo(14, -142);
    nozzle.lineTo(10, -130);
    nozzle.closeSubpath();
    p.setBrush(QColor(90, 90, 96));
    p.drawPath(nozzle);
    // Porthole and dents.
    p.setBrush(QColor(120, 170, 220));
    p.drawEllipse(QPointF(0, -88), 8, 8);
    p.setPen(pen(Qt::black, 2));
    p.drawLine(QPointF(-12, -68), QPointF(-4, -62));
    p.drawLine(QPointF(-4, -62), QPointF(-8, -56));
    p.drawLine(QPointF(8, -112), QPointF(13, -106));
    // Middle fin seen edge-on.
    p.setPen(pen(Qt::black, 3));
    p.setBrush(red);
    p.drawRect(QRectF(-3, -146, 6, 26));
    p.restore();

    // Earth heaped over the buried nose.
    QPainterPath mound;
    mound.moveTo(70, 200);
    mound.cubicTo(84, 178, 100, 184, 110, 180);
    mound.cubicTo(122, 176, 136, 186, 150, 180);
    mound.cubicTo(162, 184, 170, 196, 178, 204);
    mound.quadTo(124, 214, 70, 200);
    p.setPen(pen(Qt::black, 3));
    p.setBrush(QColor(150, 112, 78));
    p.drawPath(mound);

    // Cracks spreading from the impact.
    crack(p, {76, 202}, 172, 70, 1);
    crack(p, {96, 210}, 135, 52, 2);
    crack(p, {124, 212}, 96, 40, 3);
    crack(p, {152, 210}, 50, 50, 4);
    crack(p, {174, 203}, 6, 72, 5);

    // Clods and bits of wreck flying off.
    p.setPen(pen(Qt::black, 2));
    p.setBrush(QColor(150, 112, 78));
    p.drawEllipse(QPointF(196, 150), 5, 4);
    p.drawEllipse(QPointF(212, 132), 3.5, 3);
    p.drawEllipse(QPointF(44, 160), 4, 3.5);
    p.setBrush(QColor(214, 40, 36));
    p.drawPolygon(QPolygonF({QPointF(200, 110), QPointF(210, 104), QPointF(206, 116)}));

    // Smoke still pouring from the hole and trailing from the tail.
    smokeCloud(p, {{{76, 178}, 11}, {{64, 168}, 9}});
    smokeCloud(p, {{{160, 176}, 9}, {{170, 168}, 8}});
    smokeCloud(p, {{{182, 76}, 10}, {{190, 60}, 12}, {{184, 42}, 9}});
    p.end();
    return image;
}

QImage exitLander()
{
    QImage image = canvas(393, 388, Qt::black);
    QPainter p;
    begin(p, image);

    const QPointF centre(196.5, 200);
    const qreal radius = 168;
    QPainterPath porthole;
    porthole.addEllipse(centre, radius, radius);
    p.setClipPath(porthole);

    // Orange sky, deeper at the top where the question stands.
    const qreal horizon = 238;
    QLinearGradient skyShade(0, centre.y() - radius, 0, horizon);
    skyShade.setColorAt(0, QColor(132, 48, 16));
    skyShade.setColorAt(0.4, QColor(200, 90, 36));
    skyShade.setColorAt(1, QColor(244, 156, 80));
    p.fillRect(image.rect(), skyShade);

    // Distant ridge and the rocky ground.
    QPainterPath ridge;
    ridge.moveTo(0, horizon + 4);
    ridge.cubicTo(80, horizon - 14, 130, horizon - 4, 190, horizon - 10);
    ridge.cubicTo(260, horizon - 18, 320, horizon - 2, 393, horizon - 8);
    ridge.lineTo(393, 388);
    ridge.lineTo(0, 388);
    ridge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(186, 96, 40));
    p.drawPath(ridge);
    QLinearGradient groundShade(0, horizon, 0, 388);
    groundShade.setColorAt(0, QColor(214, 118, 50));
    groundShade.setColorAt(1, QColor(150, 70, 26));
    p.setBrush(groundShade);
    p.drawRect(QRectF(0, horizon + 2, 393, 388));

    QRandomGenerator random(7);
    for (int i = 0; i < 46; ++i) {
        const qreal y = horizon + 8 + random.bounded(130.0);
        const qreal x = random.bounded(393.0);
        const qreal r = 2 + (y - horizon) * 0.09 * (0.5 + random.generateDouble());
        const QPainterPath rock = lumpyShape({x, y}, r * 1.3, r * 0.8, 7, 0.25, 100 + i);
        p.setBrush(QColor(110, 50, 20));
        p.drawEllipse(QPointF(x + r * 0.6, y + r * 0.6), r * 1.4, r * 0.4);
        p.setBrush(QColor(160, 80, 36));
        p.drawPath(rock);
        p.setBrush(QColor(230, 150, 90));
        p.drawEllipse(QPointF(x - r * 0.4, y - r * 0.3), r * 0.5, r * 0.3);
    }

    // The lander, standing on four legs.
    const QColor metal(196, 198, 204);
    const QColor foil(222, 176, 60);
    const QColor panel(40, 60, 120);
    const QPen line = pen(QColor(20, 14, 10), 3);
    p.setPen(line);
    // Legs: struts down to round feet.
    const QPointF feet[] = {{118, 278}, {158, 290}, {236, 290}, {276, 278}};
    const QPointF hips[] = {{160, 236}, {176, 240}, {218, 240}, {234, 236}};
    p.setBrush(QColor(80, 40, 16));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(197, 290), 110, 10);
    for (int i = 0; i < 4; ++i) {
        p.setPen(pen(QColor(20, 14, 10), 6));
        p.drawLine(hips[i], feet[i]);
        p.setPen(pen(metal, 2.5));
        p.drawLine(hips[i], feet[i]);
        p.setPen(line);
        p.setBrush(metal);
        p.drawEllipse(feet[i], 9, 3.5);
    }
    // Solar panels spread to both sides.
    auto solarWing = [&](qreal sign) {
        QPolygonF wing({QPointF(197 + sign * 40, 206), QPointF(197 + sign * 150, 186),
                        QPointF(197 + sign * 154, 208), QPointF(197 + sign * 42, 222)});
        p.setPen(line);
        p.setBrush(panel);
        p.drawPolygon(wing);
        p.setPen(pen(QColor(120, 150, 220), 1.2));
        for (int k = 1; k < 5; ++k) {
            const qreal t = k / 5.0;
            p.drawLine(wing[0] + (wing[1] - wing[0]) * t, wing[3] + (wing[2] - wing[3]) * t);
        }
        p.drawLine((wing[0] + wing[3]) / 2, (wing[1] + wing[2]) / 2);
    };
    solarWing(-1);
    solarWing(1);
    // Body: a gold-foiled box with a metal top deck.
    p.setPen(line);
    p.setBrush(foil);
    p.drawRect(QRectF(152, 200, 90, 44));
    p.setPen(pen(QColor(150, 110, 30), 1.5));
    p.drawLine(QPointF(170, 204), QPointF(166, 240));
    p.drawLine(QPointF(196, 204), QPointF(200, 240));
    p.drawLine(QPointF(224, 204), QPointF(220, 240));
    p.setPen(line);
    p.setBrush(metal);
    p.drawRect(QRectF(146, 192, 102, 10));
    // Tall mast with a camera head.
    p.setPen(pen(QColor(20, 14, 10), 6));
    p.drawLine(QPointF(226, 192), QPointF(226, 96));
    p.setPen(pen(metal, 2.5));
    p.drawLine(QPointF(226, 192), QPointF(226, 96));
    p.setPen(line);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(212, 80, 30, 18), 3, 3);
    p.setBrush(QColor(30, 40, 70));
    p.drawEllipse(QPointF(220, 89), 4, 4);
    p.drawEllipse(QPointF(234, 89), 4, 4);
    // Dish antenna on a short stalk.
    p.drawLine(QPointF(172, 192), QPointF(170, 168));
    p.save();
    p.translate(170, 166);
    p.rotate(-25);
    QPainterPath dish;
    dish.moveTo(-26, 0);
    dish.arcTo(QRectF(-26, -12, 52, 24), 180, 180);
    dish.closeSubpath();
    p.setBrush(QColor(236, 236, 240));
    p.drawPath(dish);
    p.drawLine(QPointF(0, 6), QPointF(0, -16));
    p.setBrush(metal);
    p.drawEllipse(QPointF(0, -17), 3, 3);
    p.restore();

    // The porthole's frame.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 124, 132), 8));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(200, 204, 210), 2));
    p.drawEllipse(centre, radius - 3, radius - 3);
    p.end();
    return image;
}

} // namespace artwork
