#pragma once

#include "game/core/picturebox.h"
#include "widgets/modalwindow.h"

#include <QImage>
#include <QTimer>

class Label;
class PictureBoxView;

// The finale: congratulations while the probe walks to and fro along the
// bottom of the landscape; a click on the probe ends it.
class frmfinal : public ModalWindow
{
    Q_OBJECT

public:
    explicit frmfinal(QWidget *parent = nullptr);

    qint16 fotograma = 0;  // the walking cycle's frame counter
    QString sentido;       // the walking direction: "derecha" or "izquierda"
    qint16 posicion = 0;   // where the next tick places the probe, in twips

    Label *Label2;
    Label *Label1;
    PictureBox probe;      // the probe's picture box, its place in twips
    PictureBoxView *Image2;
    QTimer Timer1;

    // Shows the window modally from its first state, the probe walking until
    // the window closes.
    void showModal();

    void Form_Load();
    void Timer1_Timer();
    void Image2_Click();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage background;
};
