/*
 * Draws plain bars of one colour, either one that fills the widget or four along its edges. The
 * two factories turn twips into the widget's geometry, and paintEvent() then works in pixels
 * alone. The parent owns the shape.
 */
#include "widgets/shape.h"

#include "widgets/twips.h"

#include <QPainter>

Shape::Shape(bool outline, int widthPixels, const QColor &colour, QWidget *parent)
    : QWidget(parent), outline(outline), widthPixels(widthPixels), lineColour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Shape *Shape::rectangle(float left, float top, float width, float height, int borderPixels,
                        const QColor &colour, QWidget *parent)
{
    Shape *shape = new Shape(true, borderPixels, colour, parent);
    shape->setGeometry(twips::rect(left, top, width, height));
    return shape;
}

Shape *Shape::horizontalLine(float x1, float x2, float y, int widthPixels, const QColor &colour,
                             QWidget *parent)
{
    Shape *shape = new Shape(false, widthPixels, colour, parent);
    const int x = twips::toPixels(x1);
    // Both end pixels count, hence the + 1: 3225 to 6900 twips is pixel 215 to 460, 246 wide. At y
    // 525 (pixel 35) a width of 3 covers rows 34 to 36.
    shape->setGeometry(x, twips::toPixels(y) - widthPixels / 2, twips::toPixels(x2) - x + 1,
                       widthPixels);
    return shape;
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!outline) {
        painter.fillRect(rect(), lineColour);
        return;
    }
    const QRect r = rect();
    const int w = widthPixels;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), lineColour);
    // QRect::bottom() is the last row inside: with height 10 and w 2 the bar starts at 9 - 2 + 1 =
    // 8.
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), lineColour);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), lineColour);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), lineColour);
}
