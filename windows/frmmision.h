#pragma once

#include "widgets/modalwindow.h"

class Label;
class QPushButton;
class Vorun;

// The mission briefing: the title and goal of the mission that is current when
// it opens.
class frmmision : public ModalWindow
{
    Q_OBJECT

public:
    explicit frmmision(const Vorun &vorun, QWidget *parent = nullptr);

    Label *Label1;          // the title
    Label *Label2;          // the objective
    QPushButton *Command1;  // "ACEPTAR"
};
