#include "windows/frmsplash.h"

#include "assets/artwork.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

frmSplash::frmSplash(QWidget *parent)
    // A tool window stays out of the task bar, and without a frame it has no title bar.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setFixedSize(twips::rect(0, 0, 7380, 5100).size());
    // No icon: an icon set empty keeps the program's icon from being taken instead.
    setWindowIcon(QIcon());
    setFocusPolicy(Qt::StrongFocus);

    // Created back to front: the texts lie over the photograph. The photograph
    // is a pixel taller than the window and a pixel short of its right edge.
    Image1 = new Label(QString(), 0, 0, 7365, 5115, this);
    Image1->setPixmap(QPixmap::fromImage(artwork::splashPhoto()));
    Image1->setScaledContents(true);

    Label1 = new Label(QStringLiteral("QUELVANTO"), 225, 75, 6915, 465, this);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(fonts::gameFont(QStringLiteral("Impact"), 21.75, fonts::Italic));

    Label2 = new Label(QStringLiteral("Introducción a la Programación"), 1800, 675, 3840, 390,
                       this);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(fonts::gameFont(QStringLiteral("Arial"), 12, fonts::Bold));

    Label3 = new Label(QStringLiteral("por Ulvesco"), 2850, 1125, 1965, 240, this);
    Label3->setFont(fonts::gameFont(QStringLiteral("MS Sans Serif"), 8.25));

    // Only the photograph answers a click; the texts over it take the click and do nothing.
    connect(Image1, &Label::clicked, this, &QWidget::close);
}

void frmSplash::showCentred()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QRect place(QPoint(0, 0), size());
    if (screen)
        place.moveCenter(screen->geometry().center());
    move(place.topLeft());
    show();
    activateWindow();
    setFocus();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Keys that produce no character (arrows, function keys, Shift alone) leave it open.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    close();
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (closed)
        return;
    closed = true;
    emit unloaded();
}

bool frmSplash::focusNextPrevChild(bool)
{
    // Nothing here takes the focus, so Tab is a key like any other.
    return false;
}
