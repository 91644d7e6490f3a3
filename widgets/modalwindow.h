#pragma once

#include <QDialog>

// A window of the game shown modally over the window that shows it: a fixed
// border with only a close box, its client area at a fixed place on the screen
// given in twips, the program's icon. Like the game's other windows it does not
// close on Escape.
class ModalWindow : public QDialog
{
    Q_OBJECT

public:
    ModalWindow(const QString &caption, float left, float top, float width, float height,
                QWidget *parent = nullptr);

    void setBackgroundColour(const QColor &colour);

    // Shows the window modally and returns once it has closed.
    void showModal();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect place;
};
