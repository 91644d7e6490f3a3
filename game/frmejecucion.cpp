#include "game/frmejecucion.h"

#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QProgressBar>

frmejecucion::frmejecucion(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Form1"));
    // No icon: an icon set empty keeps the program's icon from being taken instead.
    setWindowIcon(QIcon());
    setFixedSize(twips::rect(0, 0, 4680, 765).size());
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, fromBgr(0x000080FF));
    setPalette(p);
    setAutoFillBackground(true);

    Label1 = new Label(QString(), 300, 75, 3165, 240, this);
    Label1->setBackgroundColour(fromBgr(0x000080FF));
    Label1->setFont(fonts::gameFont(QStringLiteral("MS Sans Serif"), 9.75, fonts::Bold));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(twips::rect(300, 375, 4215, 240));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // Loading the window resets its counter; the timer runs until it unloads.
    contador = 0;
    Timer1.setInterval(7);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &frmejecucion::Timer1_Timer);
}

void frmejecucion::showModal()
{
    setGeometry(twips::rect(1590, 2610, 4680, 765));
    Timer1.start();
    exec();
    Timer1.stop();
}

void frmejecucion::Timer1_Timer()
{
    if (contador >= 100)
        return;
    contador = contador + 1;
    ProgressBar1->setValue(int(float(contador)));
    if (contador == 100) {
        Timer1.stop();
        accept();
    }
}

void frmejecucion::keyPressEvent(QKeyEvent *event)
{
    // The progress window takes no keys: the player cannot shorten a command.
    event->accept();
}

void frmejecucion::closeEvent(QCloseEvent *event)
{
    if (contador < 100)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
