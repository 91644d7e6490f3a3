#pragma once

#include <QDialog>
#include <QTimer>

class Label;
class QProgressBar;

// The progress window: the text of the command being carried out over a bar
// that fills in 100 ticks of 7 ms, after which the window closes itself.
class frmejecucion : public QDialog
{
    Q_OBJECT

public:
    explicit frmejecucion(QWidget *parent = nullptr);

    Label *Label1;
    QProgressBar *ProgressBar1;
    QTimer Timer1;

    qint16 contador = 0;  // ticks since the window was loaded

    // Shows the window modally until its 100th tick.
    void showModal();

    void Timer1_Timer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
