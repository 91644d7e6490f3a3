#pragma once

#include "widgets/clicktracker.h"

#include <QLabel>

// A label of the game's windows: placed in twips, transparent or on an opaque
// colour, with an optional single border; reports clicks and mouse moves.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(const QString &text, float left, float top, float width, float height,
          QWidget *parent = nullptr);

    void setTextColour(const QColor &colour);
    QColor textColour() const;
    void setBackgroundColour(const QColor &colour);  // opaque background
    void setSingleBorder();

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ClickTracker clicks;
};
