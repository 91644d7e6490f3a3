#pragma once

#include "game/core/gamewindows.h"
#include "game/core/vorun.h"

#include <QTimer>
#include <QWidget>

class Label;
class PictureBoxView;
class ProgramBox;
class SessionEnd;
class Shape;
class QPushButton;

// The main window "Investigación en Vorun": the planet's surface with the
// probe, the program box and the five buttons. It draws the game's scene,
// shows the report windows, the finale, help, briefing and exit windows, and
// wires the player's clicks to the game.
class VorunWindow : public QWidget, public GameWindows, public SceneObserver
{
    Q_OBJECT

public:
    // When the window's Load event runs: as the window is built, or when
    // Form_Load is called, so that the widgets can be built ahead of time.
    enum class Load { now, later };

    explicit VorunWindow(QWidget *parent = nullptr);
    explicit VorunWindow(Load load, QWidget *parent = nullptr);
    ~VorunWindow() override;

    // The window's Load event: the game's variables, the scene of mission 1
    // read from its picture files, and the idle animation started.
    void Form_Load();

    Vorun vorun;

    PictureBoxView *Image1;
    PictureBoxView *Image2;
    Shape *Shape1;
    Shape *Line1;
    Label *Label1;
    PictureBoxView *Image3;
    PictureBoxView *Image4;
    Label *Label2;
    PictureBoxView *Image5;
    ProgramBox *Text1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command4;
    QPushButton *Command5;
    QPushButton *Command3;
    QTimer Timer1;

    // The program box's text with every line break as a carriage return and a line feed.
    QString programText() const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // The desktop session is ending or being saved: asked like a close request
    // where the session lets the game ask, refused during a run; "SI" closes
    // the game as soon as the answer has gone back.
    void endOfSession(SessionEnd &session);

    // GameWindows
    void Retardo(const QString &mensaje) override;
    void PonMensaje(const QString &mensaje) override;
    void Exito(const QString &mensaje, qint16 mision) override;
    void playFinale() override;
    QImage loadPicture(const QString &file) override;

    // SceneObserver
    void boxChanged(const PictureBox &box) override;
    void captionChanged(const QString &caption) override;
    void programChanged(const QString &text) override;
    void timerChanged(bool running) override;

protected:
    void closeEvent(QCloseEvent *event) override;  // the close request
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureBoxView *viewOf(const PictureBox &box) const;
    // Shows frmSalir; whether the player answered that the game should end.
    bool askToLeave();

    // The application is quitting: the session has ended, after endOfSession.
    bool quitting = false;
    // The player answered "SI" at the session's end: the window is closing.
    bool leaving = false;
};
