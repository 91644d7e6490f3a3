/*
 * Places a text widget from twips and turns its mouse events into signals. A press is handed to
 * clicks, which decides at the release whether clicked() goes out; each move is passed on as
 * mouseMoved(). Colours are kept in the widget's own palette.
 */
#include "widgets/label.h"

#include "widgets/twips.h"

#include <QMouseEvent>

Label::Label(const QString &text, float left, float top, float width, float height, QWidget *parent)
    : QLabel(text, parent)
{
    setGeometry(twips::rect(left, top, width, height));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void Label::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor Label::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::setSingleBorder()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    clicks.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (clicks.release(event, rect()))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent *)
{
    emit mouseMoved();
}
