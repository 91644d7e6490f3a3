#pragma once

#include "widgets/modalwindow.h"

class Label;
class QLabel;
class Shape;

// The failure window: why the mission failed, beside a crashed rocket. It has
// no button and closes only by its close box.
class frmMensaje : public ModalWindow
{
    Q_OBJECT

public:
    explicit frmMensaje(QWidget *parent = nullptr);

    Label *Label2;  // "ERROR!!"
    Shape *Shape1;
    QLabel *Image1;
    Label *Label1;  // the reason

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
