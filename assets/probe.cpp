// The probe: a grey rover on caterpillar tracks with a dish antenna and a
// camera head, drawn facing right on the plain's orange. Three walking frames
// (treads, wheels and antenna in different phases), taking a photograph, and
// reaching down with its arm; the left-facing pictures are their mirrors.

#include "assets/filepictures.h"

#include "assets/artwork.h"
#include "assets/painting.h"

#include <QtMath>
#include <cmath>

namespace artwork {

using namespace paint;

namespace {

constexpr int probeWidth = 120;
constexpr int probeHeight = 110;

const QColor bodyGrey(190, 195, 200);
const QColor headGrey(214, 218, 222);
const QColor darkGrey(82, 86, 92);
const QColor wheelGrey(168, 172, 178);
const QColor glass(40, 70, 120);

enum class Pose { Walking, Photo, Grab };

// The tracks: a belt around four road wheels, its lugs and the wheels' spokes
// moved along by phase (0, 1 or 2 thirds of a lug's spacing and of the
// spokes' spacing).
void paintTracks(QPainter &p, int phase)
{
    const qreal top = 80, bottom = 107, left = 12, right = 94;
    const qreal r = (bottom - top) / 2;
    const qreal cy = top + r;
    const qreal leftX = left + r, rightX = right - r;

    QPainterPath belt;
    belt.addRoundedRect(QRectF(left, top, right - left, bottom - top), r, r);
    p.setPen(pen(outline(), 3));
    p.setBrush(darkGrey);
    p.drawPath(belt);

    // Lugs every spacing pixels along the belt, clockwise from the top left.
    const qreal straight = rightX - leftX;
    const qreal arc = M_PI * r;
    const qreal perimeter = 2 * straight + 2 * arc;
    const int lugs = 18;
    const qreal spacing = perimeter / lugs;
    p.setPen(QPen(outline(), 3.2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < lugs; ++i) {
        qreal s = std::fmod(i * spacing + phase * spacing / 3, perimeter);
        QPointF at, outward;
        if (s < straight) {                         // top, left to right
            at = {leftX + s, top};
            outward = {0, -1};
        } else if ((s -= straight) < arc) {         // front end, downwards
            const qreal a = -M_PI / 2 + s / r;
            outward = {qCos(a), qSin(a)};
            at = QPointF(rightX, cy) + outward * r;
        } else if ((s -= arc) < straight) {         // bottom, right to left
            at = {rightX - s, bottom};
            outward = {0, 1};
        } else {                                    // back end, upwards
            s -= straight;
            const qreal a = M_PI / 2 + s / r;
            outward = {qCos(a), qSin(a)};
            at = QPointF(leftX, cy) + outward * r;
        }
        p.drawLine(at + outward * 1.5, at - outward * 4.5);
    }

    // Road wheels with three spokes, turning with the belt.
    const qreal wheelR = 8.5;
    const qreal turn = phase * (2 * M_PI / 3) / 3;   // radians rolled
    for (int i = 0; i < 4; ++i) {
        const QPointF c(leftX + i * straight / 3, cy);
        p.setPen(pen(outline(), 2));
        p.setBrush(wheelGrey);
        p.drawEllipse(c, wheelR, wheelR);
        p.setPen(pen(outline(), 2));
        for (int k = 0; k < 3; ++k) {
            const qreal a = turn + k * 2 * M_PI / 3;
            p.drawLine(c, c + QPointF(qCos(a), qSin(a)) * (wheelR - 1.5));
        }
        p.setBrush(outline());
        p.drawEllipse(c, 2.2, 2.2);
    }
}

// The mast and dish: the dish swings and the mast slides with swing (0 to 2),
// and the lamp on the feed blinks.
void paintAntenna(QPainter &p, int swing, bool lampOn)
{
    const QPointF foot(30, 54);
    const QPointF hub(30, 30 - 2.5 * swing);
    p.setPen(pen(outline(), 6));
    p.drawLine(foot, hub);
    p.setPen(pen(darkGrey, 3));
    p.drawLine(foot, hub);

    // The dish: half an ellipse opening up and back, with its feed.
    p.save();
    p.translate(hub);
    p.rotate(-42 + 16 * swing);
    QPainterPath dish;
    dish.moveTo(-16, 0);
    dish.arcTo(QRectF(-16, -9, 32, 18), 180, 180);
    dish.closeSubpath();
    p.setPen(pen(outline(), 3));
    p.setBrush(QColor(232, 234, 236));
    p.drawPath(dish);
    p.setPen(pen(outline(), 2.5));
    p.drawLine(QPointF(0, 4), QPointF(0, -10));
    p.setBrush(lampOn ? QColor(255, 60, 40) : QColor(110, 30, 30));
    p.drawEllipse(QPointF(0, -11), lampOn ? 3.4 : 2.6, lampOn ? 3.4 : 2.6);
    p.restore();
}

void paintBody(QPainter &p)
{
    p.setPen(pen(outline(), 3));
    p.setBrush(bodyGrey);
    p.drawRoundedRect(QRectF(16, 52, 74, 31), 5, 5);

    // A side panel with vents and a couple of bolts.
    p.setPen(pen(outline(), 2));
    p.setBrush(QColor(160, 165, 172));
    p.drawRoundedRect(QRectF(24, 59, 40, 16), 2, 2);
    for (int x = 31; x <= 57; x += 7)
        p.drawLine(QPointF(x, 62), QPointF(x, 72));
    p.setBrush(outline());
    p.drawEllipse(QPointF(74, 60), 1.8, 1.8);
    p.drawEllipse(QPointF(82, 60), 1.8, 1.8);
    p.setBrush(QColor(250, 200, 40));
    p.drawRoundedRect(QRectF(70, 66, 14, 7), 1.5, 1.5);
}

// The neck and head, its big round eye and camera barrel to the front.
void paintHead(QPainter &p)
{
    p.setPen(pen(outline(), 3));
    p.setBrush(darkGrey);
    p.drawRect(QRectF(72, 38, 9, 15));

    p.setBrush(headGrey);
    p.drawRoundedRect(QRectF(58, 18, 42, 22), 6, 6);
    p.setBrush(darkGrey);
    p.drawRect(QRectF(99, 23, 8, 12));
    p.setBrush(glass);
    p.drawEllipse(QPointF(106.5, 29), 2.6, 6);

    p.setPen(pen(outline(), 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(84, 29), 7, 7);
    p.setBrush(glass);
    p.drawEllipse(QPointF(86, 29), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(87.5, 27.5), 1.4, 1.4);
}

// A jointed arm: dark outline, grey core and round joints.
void paintArm(QPainter &p, const std::initializer_list<QPointF> &joints)
{
    const std::vector<QPointF> points(joints);
    QPainterPath path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(outline(), 8));
    p.drawPath(path);
    p.setPen(pen(bodyGrey, 4));
    p.drawPath(path);
    p.setPen(pen(outline(), 2));
    p.setBrush(darkGrey);
    for (const QPointF &joint : points)
        p.drawEllipse(joint, 3.2, 3.2);
}

// A camera held out on the arm, firing its flash.
void paintCamera(QPainter &p)
{
    paintArm(p, {{86, 64}, {96, 56}, {100, 50}});

    // Flash burst: a yellow star with a white heart and rays.
    const QPointF burst(104, 15);
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8 - M_PI / 2;
        const qreal radius = (i % 2 == 0) ? 13 : 5.5;
        const QPointF point = burst + QPointF(qCos(a), qSin(a)) * radius;
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(pen(QColor(200, 90, 10), 2));
    p.setBrush(QColor(255, 232, 60));
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(burst, 5, 5);

    // The camera: a dark box with a flash lamp on top and a lens to the front.
    p.setPen(pen(outline(), 2.5));
    p.setBrush(QColor(70, 70, 78));
    p.drawRect(QRectF(100, 29, 8, 6));                 // flash lamp
    p.setBrush(QColor(255, 250, 200));
    p.drawRect(QRectF(102, 30.5, 4, 3));
    p.setBrush(QColor(52, 54, 60));
    p.drawRoundedRect(QRectF(92, 35, 18, 14), 2.5, 2.5);
    p.setBrush(QColor(120, 124, 132));
    p.drawRect(QRectF(109, 37.5, 6, 9));               // lens barrel
    p.setBrush(QColor(80, 150, 220));
    p.drawEllipse(QPointF(115, 42), 1.6, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(96, 38.5), 1.4, 1.4);
}

// The mechanical arm stretched out in front, its claw open near the ground.
void paintClaw(QPainter &p)
{
    paintArm(p, {{86, 64}, {103, 48}, {106, 82}});

    p.save();
    p.translate(106, 84);
    p.setPen(pen(outline(), 2.5));
    p.setBrush(darkGrey);
    p.drawRoundedRect(QRectF(-6, -3, 12, 6), 2, 2);
    // Two jaws opening downwards.
    QPainterPath jaw;
    jaw.moveTo(-1, 2);
    jaw.cubicTo(-10, 6, -10, 14, -5, 19);
    jaw.lineTo(-3, 17);
    jaw.cubicTo(-6, 13, -5, 8, 1, 4);
    jaw.closeSubpath();
    p.setBrush(wheelGrey);
    p.drawPath(jaw);
    p.scale(-1, 1);
    p.drawPath(jaw);
    p.restore();
}

// Walking frames differ in phase (0 to 2): the treads and wheels roll on, the
// dish swings, the lamp blinks, and in the middle frame the body bobs up.
QImage paintProbe(Pose pose, int phase)
{
    QImage image = canvas(probeWidth, probeHeight, plain());
    QPainter p;
    begin(p, image);
    p.translate(0, 1.5);   // the treads rest on the bottom row
    p.save();
    if (phase == 1)
        p.translate(0, -1.5);
    paintAntenna(p, phase, phase != 1);
    paintBody(p);
    paintHead(p);
    p.restore();
    paintTracks(p, phase);
    if (pose == Pose::Photo)
        paintCamera(p);
    else if (pose == Pose::Grab)
        paintClaw(p);
    p.end();
    return image;
}

} // namespace

QImage probeWalking(int frame)
{
    return paintProbe(Pose::Walking, qBound(1, frame, 3) - 1);
}

QImage probePhoto()
{
    return paintProbe(Pose::Photo, 0);
}

QImage probeGrab()
{
    return paintProbe(Pose::Grab, 0);
}

QImage facingLeft(const QImage &facingRight)
{
    return facingRight.mirrored(true, false);
}

QImage probe()
{
    return probeWalking(1);
}

} // namespace artwork
