// The program icon (the red planet Vorun) and the pointing-hand cursor.

#include "assets/artwork.h"
#include "assets/painting.h"

#include <QSet>

namespace artwork {

using namespace paint;

namespace {

// A 256-colour copy of image: its colours are rounded ever more coarsely until
// no more than 256 remain, so the palette holds them exactly.
QImage toPalette(QImage image)
{
    // The first pass counts the colours as painted, so a picture with 256 or fewer is converted
    // unrounded. Rounding works on the previous pass's result. It ends by step 64 at the latest,
    // where a channel can only be 0, 64, 128, 192 or 255, at most 125 colours.
    for (int step = 2;; step *= 2) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        }
        if (colours.size() <= 256)
            return image.convertToFormat(QImage::Format_Indexed8);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                // Rounds to the nearest multiple of step, halves upwards: with step 8, 100 becomes
                // 104. The cap is needed because 255 would round to 256, which does not fit a
                // channel.
                auto round = [step](int v) { return qMin(255, (v + step / 2) / step * step); };
                image.setPixel(x, y, qRgb(round(qRed(c)), round(qGreen(c)), round(qBlue(c))));
            }
        }
    }
}

} // namespace

// Paints with smooth edges and gradients, which blend into many colours, then lets toPalette bring
// them down to a palette.
QImage icon()
{
    QImage image = canvas(48, 48, Qt::black);
    QPainter p;
    begin(p, image);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF star : {QPointF(4, 5), QPointF(42, 4), QPointF(44, 40), QPointF(5, 43)})
        p.drawEllipse(star, 0.8, 0.8);

    // The planet, lit from the upper left.
    const QPointF centre(24, 24);
    const qreal radius = 20;
    // The gradient's centre and focus lie up and left of the planet's own centre, so the darkest
    // colour falls at the lower right edge.
    QRadialGradient light(QPointF(17, 16), 30, QPointF(15, 13));
    light.setColorAt(0, QColor(255, 150, 100));
    light.setColorAt(0.45, QColor(214, 70, 40));
    light.setColorAt(1, QColor(90, 18, 12));
    p.setBrush(light);
    p.drawEllipse(centre, radius, radius);

    // Craters: a dark pit with a lighter rim below it.
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // Keeps a crater placed near the edge from spilling into the sky.
    p.setClipPath(disc);
    const struct { QPointF at; qreal r; } craters[] = {
        {{17, 19}, 4.5}, {{30, 14}, 3}, {{30, 29}, 5}, {{16, 32}, 3}, {{38, 22}, 2.5},
        {{24, 40}, 2.5},
    };
    for (const auto &crater : craters) {
        // The rim is an ellipse of the pit's size, shifted down and right. It must be painted
        // first, so that the pit covers all but a crescent of it.
        p.setBrush(QColor(250, 130, 90, 150));
        p.drawEllipse(crater.at + QPointF(0.6, 0.8), crater.r, crater.r * 0.85);
        p.setBrush(QColor(110, 26, 16));
        p.drawEllipse(crater.at, crater.r, crater.r * 0.85);
    }
    // The arc below is centred on the planet's edge, so the clip would cut away its outer half.
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(255, 190, 150, 120), 1));
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock: this runs from 100
    // to 180 degrees, the lit upper left.
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
              100 * 16, 80 * 16);
    p.end();
    return toPalette(image);
}

// Column 12 is the middle of the three black pixels topping the finger in row 1 of handCursor.
// artwork.cpp returns the same point, so change both together.
QPoint handCursorHotSpot()
{
    return QPoint(12, 1);
}

QImage handCursor()
{
    // Drawn pixel by pixel, as cursors are: X black, o white, . clear.
    static const char *const rows[] = {
        "................................",
        "...........XXX..................",
        "..........XoooX.................",
        "..........XoooX.................",
        "..........XoooX.................",
        "..........XoooX.................",
        "..........XoooX.................",
        "..........XoooXXXX..............",
        "..........XoooXoooXXXX..........",
        "..........XoooXoooXoooXXX.......",
        "..........XoooXoooXoooXooX......",
        "..XXX.....XoooXoooXoooXoooX.....",
        "..XoooX...XoooooooooooooooX.....",
        "..XooooX..XoooooooooooooooX.....",
        "...XooooX.XoooooooooooooooX.....",
        "....XooooXXoooooooooooooooX.....",
        ".....XoooooooooooooooooooX......",
        "......XooooooooooooooooooX......",
        ".......XoooooooooooooooooX......",
        "........XooooooooooooooooX......",
        ".........XoooooooooooooX........",
        "..........XooooooooooooX........",
        "...........XoooooooooooX........",
        "...........XXXXXXXXXXXXX........",
        "...........XoooooooooooX........",
        "...........XoooooooooooX........",
        "...........XXXXXXXXXXXXX........",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop below skips the clear ones.
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (rows[y][x] == 'X')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (rows[y][x] == 'o')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

} // namespace artwork
