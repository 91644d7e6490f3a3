#pragma once

#include <QMouseEvent>
#include <QRect>

// A click as the game's windows count it: the left button pressed over a
// control and released over it again.
class ClickTracker
{
public:
    void press(const QMouseEvent *event) { pressed = event->button() == Qt::LeftButton; }

    // Whether this release ends a click within area.
    bool release(const QMouseEvent *event, const QRect &area)
    {
        const bool click = pressed && event->button() == Qt::LeftButton
                           && area.contains(event->position().toPoint());
        pressed = false;
        return click;
    }

private:
    bool pressed = false;
};
