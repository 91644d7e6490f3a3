#pragma once

#include "game/core/picturebox.h"
#include "widgets/clicktracker.h"

#include <QWidget>

// Draws a picture box of the scene: its picture stretched to its stored size,
// at the place its float twips give, shown or hidden as it says. Reports
// clicks and mouse moves, as the game's windows need them.
class PictureBoxView : public QWidget, public PictureBoxObserver
{
    Q_OBJECT

public:
    explicit PictureBoxView(PictureBox &box, QWidget *parent = nullptr);

    PictureBox &box() const { return model; }

    // Follows the box's place, visibility and picture.
    void refresh();

    // Watches its own box directly (where no window forwards the changes).
    void observeBox();

    void boxChanged(const PictureBox &box) override;

signals:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    PictureBox &model;
    ClickTracker clicks;
};
