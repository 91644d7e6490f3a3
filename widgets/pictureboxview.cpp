/*
 * Mirrors a PictureBox that it refers to but does not own, so the box must stay alive while the
 * view is in use. refresh() copies place and visibility to the widget, while the picture is read
 * from the box at each paint.
 */
#include "widgets/pictureboxview.h"

#include "game/core/picturebox.h"
#include "widgets/twips.h"

#include <QMouseEvent>
#include <QPainter>

PictureBoxView::PictureBoxView(PictureBox &box, QWidget *parent)
    : QWidget(parent), model(box)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    refresh();
}

void PictureBoxView::observeBox()
{
    model.setObserver(this);
}

void PictureBoxView::refresh()
{
    setGeometry(twips::rect(model.left(), model.top(), model.width(), model.height()));
    setVisible(model.visible());
    // A new picture at an unchanged place alters no geometry, so the repaint is asked for here.
    update();
}

void PictureBoxView::boxChanged(const PictureBox &)
{
    refresh();
}

void PictureBoxView::paintEvent(QPaintEvent *)
{
    if (model.picture().isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), model.picture());
}

void PictureBoxView::mousePressEvent(QMouseEvent *event)
{
    clicks.press(event);
}

void PictureBoxView::mouseReleaseEvent(QMouseEvent *event)
{
    if (clicks.release(event, rect()))
        emit clicked();
}

void PictureBoxView::mouseMoveEvent(QMouseEvent *)
{
    emit mouseMoved();
}
