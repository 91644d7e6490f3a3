#pragma once

#include "game/core/picturebox.h"

#include <QString>

#include <functional>

class GameWindows;
class SceneObserver;

// How the mission stands after one command.
enum Resultado : qint16 {
    pendiente = 0,   // go on with the next line
    fallida = 1,     // the mission failed; the failure window has said why
    completada = 2,  // the mission is accomplished
};

// The main window's state and procedures, without any widget: the scene's
// picture boxes, the game's variables, the interpreter and the rules of the
// five missions. It reaches windows and picture files only through GameWindows.
class Vorun
{
public:
    explicit Vorun(GameWindows &windows);

    qint16 mision = 0;    // the current mission, 1 to 5
    QString giro;         // the probe's facing: "derecha" or "izquierda"
    QString salida;       // the exit window's answer: "si" or "no"
    qint16 prueba = 0;    // the current mission's progress, its meaning per mission
    qint16 fotograma = 0; // the idle animation's frame counter, 0 to 4

    PictureBox Image1;    // the landscape; its left is the probe's left boundary
    PictureBox Image2;    // the probe; its left is the probe's position
    PictureBox Image3;    // a small stone
    PictureBox Image4;    // the big stone or the capsule
    PictureBox Image5;    // the second small stone of mission 4

    const QString &Label2() const { return missionLabel; }
    const QString &Text1() const { return programText; }
    bool Timer1Running() const { return timerRunning; }
    bool running() const { return programRunning; }

    // The player edits the program box; line breaks arrive as CR LF.
    void setText1(const QString &text) { programText = text; }
    void setObserver(SceneObserver *observer);

    // Events of the window.
    void Form_Load();
    void Command1_Click();  // "EJECUTAR  PROGRAMA": runs the program
    void Command5_Click();  // "BORRAR": empties the program box
    void Timer1_Timer();    // the probe walks on the spot

    // Procedures.
    void PreparaMision(qint16 nmis);
    void Exito(const QString &mensaje, qint16 mision);
    void PonMensaje(const QString &mensaje);
    void Retardo(const QString &mensaje);
    void Reiniciar(qint16 mision);
    qint16 Comprueba(const QString &comando, qint16 mision);
    qint16 Comprueba5(const QString &comando);
    qint16 Comprueba4(const QString &comando);
    qint16 Comprueba3(const QString &comando);
    qint16 Comprueba2(const QString &comando);
    qint16 Comprueba1(const QString &comando);

    // One step of the probe: 800 twips, which the help calls one metre.
    static constexpr float paso = 800.0f;

    // "Misión  " and the number with a blank before it, as the mission label
    // and the success text write a mission.
    static QString missionText(qint16 number);

private:
    // The steps that every mission's rules share.
    void stepRight();
    void stepLeft();
    void turn();
    void showCommandPicture(const QString &comando);
    bool lostBeyondEdge();
    qint16 fail(const QString &mensaje);
    void dropStone(PictureBox &stone, float offsetFacingRight, float offsetFacingLeft);
    bool facingRight() const { return giro == QLatin1String("derecha"); }
    bool facingLeft() const { return giro == QLatin1String("izquierda"); }

    // Each mission's part of PreparaMision and of Reiniciar, beside its rules.
    void setUpMission1();
    void setUpMission2();
    void setUpMission3();
    void setUpMission4();
    void setUpMission5();
    void resetMission1();
    void resetMission2();
    void resetMission3();
    void resetMission4();
    void resetMission5();
    // The big stone or capsule sinks a little at every set-up that shows it.
    void lowerAndShowImage4();

    void successSteps();
    void emptyProgram();
    void loadPicture(PictureBox &box, const QString &file);
    void setLabel2(const QString &caption);
    void setTimer1(bool running);

    GameWindows &windows;
    SceneObserver *observer = nullptr;
    QString missionLabel;
    QString programText;
    bool timerRunning = true;
    bool programRunning = false;
};
