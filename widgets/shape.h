#pragma once

#include <QColor>
#include <QWidget>

// A rectangle outline or a horizontal line drawn over a window's background,
// placed in twips; it takes no mouse input.
class Shape : public QWidget
{
public:
    // A rectangle outline, its border drawn inside the rectangle.
    static Shape *rectangle(float left, float top, float width, float height, int borderPixels,
                            const QColor &colour, QWidget *parent);
    // A horizontal line from (x1, y) to (x2, y), centred on y.
    static Shape *horizontalLine(float x1, float x2, float y, int widthPixels,
                                 const QColor &colour, QWidget *parent);

    QColor colour() const { return lineColour; }
    int lineWidth() const { return widthPixels; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape(bool outline, int widthPixels, const QColor &colour, QWidget *parent);

    bool outline;
    int widthPixels;
    QColor lineColour;
};
