#include "game/vorunwindow.h"

#include "assets/artwork.h"
#include "game/frmejecucion.h"
#include "game/frmexito.h"
#include "game/frmmensaje.h"
#include "game/programbox.h"
#include "game/sessionend.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/pictureboxview.h"
#include "widgets/picturefiles.h"
#include "widgets/shape.h"
#include "widgets/twips.h"
#include "windows/frmayuda.h"
#include "windows/frmfinal.h"
#include "windows/frmmision.h"
#include "windows/frmsalir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSessionManager>

namespace {

// A button of the main window. Return and Enter press it when it has the
// focus, as Space does, as the buttons of the game's other windows do; yet it
// never becomes the window's default button, so Enter in the program box
// still starts a new line.
class CommandButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// The session manager behind the end of the session.
class SessionManagerEnd : public SessionEnd
{
public:
    explicit SessionManagerEnd(QSessionManager &manager) : manager(manager) {}
    bool allowsInteraction() override { return manager.allowsInteraction(); }
    void cancel() override { manager.cancel(); }

private:
    QSessionManager &manager;
};

QPushButton *button(const QString &text, float left, float top, float width, float height,
                    QWidget *parent)
{
    auto *b = new CommandButton(text, parent);
    b->setGeometry(twips::rect(left, top, width, height));
    b->setFont(fonts::gameFont(QStringLiteral("Arial Black"), 8.25, fonts::Bold));
    b->setAutoDefault(false);
    return b;
}

} // namespace

VorunWindow::VorunWindow(QWidget *parent)
    : VorunWindow(Load::now, parent)
{
}

VorunWindow::VorunWindow(Load load, QWidget *parent)
    : QWidget(parent), vorun(*this)
{
    setWindowTitle(QStringLiteral("Investigación en Vorun"));
    QPalette p = palette();
    p.setColor(QPalette::Window, fromBgr(0x0080C0FF));
    setPalette(p);
    setAutoFillBackground(true);
    resize(twips::rect(0, 0, 7425, 6495).size());

    // The pictures the window carries, until the set-up reads the scene's
    // pictures from their files.
    vorun.Image1.setPicture(QString(), artwork::landscape());
    vorun.Image2.setPicture(QString(), artwork::probe());
    vorun.Image3.setPicture(QString(), artwork::smallStone());
    vorun.Image4.setPicture(QString(), artwork::bigStone());
    vorun.Image5.setPicture(QString(), artwork::smallStone());

    // Created back to front: the landscape behind the probe, the stones and
    // the capsule in front of it.
    Image1 = new PictureBoxView(vorun.Image1, this);
    Image2 = new PictureBoxView(vorun.Image2, this);
    Shape1 = Shape::rectangle(225, 525, 7365, 7215, 5, fromBgr(0x000040C0), this);
    Line1 = Shape::horizontalLine(7875, 11700, 6600, 3, fromBgr(0x000080FF), this);
    Label1 = new Label(QStringLiteral("PROGRAMA  SONDA:"), 7875, 525, 3765, 390, this);
    Label1->setFont(fonts::gameFont(QStringLiteral("Arial"), 11.25, fonts::Bold));
    Image3 = new PictureBoxView(vorun.Image3, this);
    Image4 = new PictureBoxView(vorun.Image4, this);
    Label2 = new Label(QString(), 375, 600, 2340, 390, this);
    Label2->setFont(fonts::gameFont(QStringLiteral("Arial Black"), 11.25));
    Label2->setTextColour(Qt::white);
    Image5 = new PictureBoxView(vorun.Image5, this);

    Text1 = new ProgramBox(this);
    Text1->setGeometry(twips::rect(7875, 1050, 3765, 4440));
    Text1->setFont(fonts::gameFont(QStringLiteral("Arial"), 11.25, fonts::Bold));
    Text1->setTabChangesFocus(true);

    Command1 = button(QStringLiteral("EJECUTAR  PROGRAMA"), 7950, 5775, 3690, 615, this);
    Command2 = button(QStringLiteral("AYUDA"), 7950, 6825, 1740, 390, this);
    Command4 = button(QStringLiteral("MISIÓN"), 9900, 6825, 1740, 390, this);
    Command5 = button(QStringLiteral("BORRAR"), 7950, 7350, 1740, 390, this);
    Command3 = button(QStringLiteral("SALIR"), 9900, 7350, 1740, 390, this);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &VorunWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &VorunWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &VorunWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &VorunWindow::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &VorunWindow::Command5_Click);

    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, [this] { vorun.Timer1_Timer(); });

    // Qt closes no window when the desktop session ends: the game is asked
    // here. When the session has ended the application quits, which closes
    // every window; that close has been answered already and asks no more.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &manager) {
                SessionManagerEnd session(manager);
                endOfSession(session);
            },
            Qt::DirectConnection);
    qApp->installEventFilter(this);

    if (load == Load::now)
        Form_Load();
}

void VorunWindow::Form_Load()
{
    vorun.setObserver(this);
    vorun.Form_Load();
    Timer1.start();
}

VorunWindow::~VorunWindow()
{
    vorun.setObserver(nullptr);
}

QString VorunWindow::programText() const
{
    QString text = Text1->toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void VorunWindow::Command1_Click()
{
    vorun.setText1(programText());
    vorun.Command1_Click();
    // The run has emptied the program box: it is ready for the next program.
    Text1->setFocus();
}

void VorunWindow::Command2_Click()
{
    frmayuda window(this);
    window.showModal();
}

void VorunWindow::Command3_Click()
{
    close();
}

void VorunWindow::Command4_Click()
{
    frmmision window(vorun, this);
    window.showModal();
}

void VorunWindow::Command5_Click()
{
    vorun.Command5_Click();
}

void VorunWindow::endOfSession(SessionEnd &session)
{
    // Without leave to show a window the session ends, and the game with it.
    if (!session.allowsInteraction())
        return;
    if (vorun.running()) {
        session.cancel();
        return;
    }
    if (!askToLeave()) {
        session.cancel();
        return;
    }
    // The player chose to leave: the game ends now, as after a close request,
    // once this answer has gone back to the session manager. A save of the
    // session that is no shutdown looks the same, and waiting for the end
    // would leave the game running with its answer given. A help or briefing
    // window open behind the question closes with the main window.
    leaving = true;
    QMetaObject::invokeMethod(this, [] { QApplication::closeAllWindows(); },
                              Qt::QueuedConnection);
}

bool VorunWindow::askToLeave()
{
    frmSalir window(vorun, this);
    window.showModal();
    return vorun.salida == QLatin1String("si");
}

void VorunWindow::closeEvent(QCloseEvent *event)
{
    // A run's own windows are the only ones that take input while it runs.
    if (vorun.running()) {
        event->ignore();
        return;
    }
    // The session has ended or the player has answered at its end: asked already.
    if (quitting || leaving) {
        event->accept();
        return;
    }
    if (askToLeave())
        event->accept();
    else
        event->ignore();
}

void VorunWindow::resizeEvent(QResizeEvent *event)
{
    // Hidden for the finale, the window is put back to its design size by the
    // window manager and maximised again when it shows: repaint all of it, or
    // parts of the scene as mission 5 left it stay on the screen.
    QWidget::resizeEvent(event);
    update();
}

bool VorunWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Quit) {
        quitting = true;
        // Should a window refuse the quit, later close requests ask again.
        QMetaObject::invokeMethod(this, [this] { quitting = false; }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void VorunWindow::Retardo(const QString &mensaje)
{
    frmejecucion window(this);
    window.Label1->setText(mensaje);
    window.showModal();
}

void VorunWindow::PonMensaje(const QString &mensaje)
{
    frmMensaje window(this);
    window.Label1->setText(mensaje);
    window.showModal();
}

void VorunWindow::Exito(const QString &mensaje, qint16 mision)
{
    frmexito window(this);
    window.Label1->setText(mensaje);
    if (mision == 5)
        window.Command1->setText(QStringLiteral("Terminar"));
    window.showModal();
}

void VorunWindow::playFinale()
{
    hide();
    {
        frmfinal window;
        window.showModal();
    }
    showMaximized();
}

QImage VorunWindow::loadPicture(const QString &file)
{
    return picturefiles::readOrQuit(file);
}

PictureBoxView *VorunWindow::viewOf(const PictureBox &box) const
{
    for (PictureBoxView *view : {Image1, Image2, Image3, Image4, Image5}) {
        if (&view->box() == &box)
            return view;
    }
    return nullptr;
}

void VorunWindow::boxChanged(const PictureBox &box)
{
    if (PictureBoxView *view = viewOf(box))
        view->refresh();
}

void VorunWindow::captionChanged(const QString &caption)
{
    Label2->setText(caption);
}

void VorunWindow::programChanged(const QString &text)
{
    if (text != programText())
        Text1->setPlainText(text);
}

void VorunWindow::timerChanged(bool running)
{
    if (running)
        Timer1.start();
    else
        Timer1.stop();
}
