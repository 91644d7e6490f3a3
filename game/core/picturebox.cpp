/*
 * Each setter stores its value first and then calls the observer directly, so the observer reads
 * the new state from the box; setting an unchanged value is reported too.
 */
#include "game/core/picturebox.h"


PictureBox::PictureBox(const QString &name, float left, float top, float width, float height,
                       bool visible, const QImage &storedPicture)
    : boxName(name), boxLeft(left), boxTop(top), boxWidth(width), boxHeight(height),
      boxVisible(visible), boxPicture(storedPicture)
{
}

void PictureBox::setLeft(float left)
{
    boxLeft = left;
    changed();
}

void PictureBox::setTop(float top)
{
    boxTop = top;
    changed();
}

void PictureBox::setVisible(bool visible)
{
    boxVisible = visible;
    changed();
}

// File name and image change together under one notification.
void PictureBox::setPicture(const QString &file, const QImage &picture)
{
    boxPictureFile = file;
    boxPicture = picture;
    changed();
}

void PictureBox::changed()
{
    if (boxObserver)
        boxObserver->boxChanged(*this);
}
