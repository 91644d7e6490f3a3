#pragma once

#include "widgets/modalwindow.h"

class Label;
class QLabel;
class QPushButton;

// The success window: the mission completed, over a planet's surface; its
// button leads on to the next mission or, after the last, to the end.
class frmexito : public ModalWindow
{
    Q_OBJECT

public:
    explicit frmexito(QWidget *parent = nullptr);

    QLabel *Image1;
    Label *Label1;          // the success text
    QPushButton *Command1;  // "Siguiente Misión " or "Terminar"

    void Command1_Click();
};
