#pragma once

#include <QWidget>

class Label;

// The start-up splash: the game's title over a photograph, centred, without a
// title bar. A key that produces a character or a click on the photograph
// closes it; closing it shows the main window.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

    Label *Label3;   // "por Ulvesco"
    Label *Label2;   // "Introducción a la Programación"
    Label *Label1;   // "QUELVANTO"
    Label *Image1;   // the photograph, stretched

    // Shows the window centred on the screen.
    void showCentred();

signals:
    // The splash has closed: time to show the main window. Emitted once.
    void unloaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool closed = false;
};
