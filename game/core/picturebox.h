#pragma once

#include <QImage>
#include <QString>

class PictureBox;

// Told about every change to a picture box, in the order the changes happen.
class PictureBoxObserver
{
public:
    virtual ~PictureBoxObserver() = default;

    virtual void boxChanged(const PictureBox &box) = 0;
};

// A picture box of the scene as a plain value: its place in twips held as 32-bit
// floats that read back exactly as stored, its stored size, its visibility and
// the picture it holds, stretched to its size by whoever draws it.
class PictureBox
{
public:
    PictureBox(const QString &name, float left, float top, float width, float height,
               bool visible, const QImage &storedPicture = QImage());

    const QString &name() const { return boxName; }

    float left() const { return boxLeft; }
    float top() const { return boxTop; }
    float width() const { return boxWidth; }
    float height() const { return boxHeight; }
    bool visible() const { return boxVisible; }

    // The picture and the file it was read from ("" for the stored picture).
    const QImage &picture() const { return boxPicture; }
    const QString &pictureFile() const { return boxPictureFile; }

    void setLeft(float left);
    void setTop(float top);
    void setVisible(bool visible);
    void setPicture(const QString &file, const QImage &picture);

    // Told about every change, in the order the changes happen.
    void setObserver(PictureBoxObserver *observer) { boxObserver = observer; }

private:
    void changed();

    QString boxName;
    float boxLeft;
    float boxTop;
    float boxWidth;
    float boxHeight;
    bool boxVisible;
    QImage boxPicture;
    QString boxPictureFile;
    PictureBoxObserver *boxObserver = nullptr;
};
