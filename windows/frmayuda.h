#pragma once

#include "widgets/modalwindow.h"

class Label;
class QPushButton;
class Shape;

// The help page: the goal of the game and the six command words.
class frmayuda : public ModalWindow
{
    Q_OBJECT

public:
    explicit frmayuda(QWidget *parent = nullptr);

    Label *Label1;
    Shape *Line1;
    Label *Label2;
    Label *Label3;
    Label *Label4;
    Label *Label5;
    Label *Label6;
    Label *Label8;
    Label *Label9;
    Label *Label7;
    Label *Label10;
    QPushButton *Command1;  // "ACEPTAR"
};
