#pragma once

#include "widgets/modalwindow.h"

class Label;
class Vorun;

// The exit confirmation: "SI" stores "si" in the game's exit answer, "NO"
// stores "no"; both close it, and so does its close box, which stores nothing.
// The answers' text colours follow the mouse.
class frmSalir : public ModalWindow
{
    Q_OBJECT

public:
    explicit frmSalir(Vorun &vorun, QWidget *parent = nullptr);

    Label *Label3;   // "NO"
    Label *Label2;   // "SI"
    Label *Label1;   // the question
    Label *Image1;   // the picture, stretched

    void Label2_Click();
    void Label3_Click();
    void Label2_MouseMove();
    void Label3_MouseMove();
    void Image1_MouseMove();

private:
    Vorun &vorun;
};
