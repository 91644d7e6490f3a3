/*
 * Keeps the state of the scene and links the interpreter to the rules of the five missions.
 * Form_Load prepares mission 1 and resets it; each command word then goes through Comprueba to the
 * current mission, and every run ends in Reiniciar, after a success for the mission PreparaMision
 * has just set up. Windows and picture files are reached through GameWindows, while scene changes
 * go to the observer, if one is set.
 */
#include "game/core/vorun.h"

#include "game/core/gamewindows.h"
#include "game/core/walkingcycle.h"

Vorun::Vorun(GameWindows &windows)
    : Image1(QStringLiteral("Image1"), 240, 525, 7305, 7230, true),
      Image2(QStringLiteral("Image2"), 600, 5700, 975, 975, true),
      Image3(QStringLiteral("Image3"), 6525, 6450, 465, 390, true),
      Image4(QStringLiteral("Image4"), 6375, 6150, 915, 840, false),
      Image5(QStringLiteral("Image5"), 4050, 6450, 390, 390, false),
      windows(windows)
{
}

// Only later changes are reported, so an observer that needs the first mission's set-up must be
// set before Form_Load. Null detaches the boxes too.
void Vorun::setObserver(SceneObserver *sceneObserver)
{
    observer = sceneObserver;
    for (PictureBox *box : {&Image1, &Image2, &Image3, &Image4, &Image5})
        box->setObserver(sceneObserver);
}

void Vorun::Form_Load()
{
    salida = QStringLiteral("no");
    mision = 1;
    PreparaMision(1);
    Reiniciar(mision);
}

void Vorun::Command5_Click()
{
    emptyProgram();
}

// Emptying the box does not stop a running program, as Command1_Click walks its own copy of the
// text.
void Vorun::emptyProgram()
{
    programText.clear();
    if (observer)
        observer->programChanged(programText);
}

void Vorun::Timer1_Timer()
{
    walkingCycleStep(fotograma, giro, Image2,
                     [this](const QString &file) { return windows.loadPicture(file); });
}

QString Vorun::missionText(qint16 number)
{
    return QStringLiteral("Misión  ") + QLatin1Char(' ') + QString::number(number);
}

void Vorun::PreparaMision(qint16 nmis)
{
    setLabel2(missionText(nmis));

    loadPicture(Image1, QStringLiteral("\\fondovorun.bmp"));
    loadPicture(Image2, QStringLiteral("\\sonda1.bmp"));
    switch (nmis) {
    case 1: setUpMission1(); break;
    // Loads no picture for Image4: after the finale the box still holds the piedragrande.bmp of
    // mission 5.
    case 2: setUpMission2(); break;
    case 3: setUpMission3(); break;
    case 4: setUpMission4(); break;
    case 5: setUpMission5(); break;
    }
    fotograma = 1;
}

void Vorun::Reiniciar(qint16 nmis)
{
    switch (nmis) {
    case 1: resetMission1(); break;
    case 2: resetMission2(); break;
    case 3: resetMission3(); break;
    case 4: resetMission4(); break;
    case 5: resetMission5(); break;
    }
}

// The move is relative and adds up over the missions: 6150 becomes 6160 for mission 2, then 6170
// for mission 3.
void Vorun::lowerAndShowImage4()
{
    Image4.setTop(Image4.top() + 10);
    Image4.setVisible(true);
}

void Vorun::Exito(const QString &mensaje, qint16 nmis)
{
    windows.Exito(mensaje, nmis);
}

void Vorun::PonMensaje(const QString &mensaje)
{
    windows.PonMensaje(mensaje);
}

void Vorun::Retardo(const QString &mensaje)
{
    windows.Retardo(mensaje);
}

qint16 Vorun::Comprueba(const QString &comando, qint16 nmis)
{
    switch (nmis) {
    case 1: return Comprueba1(comando);
    case 2: return Comprueba2(comando);
    case 3: return Comprueba3(comando);
    case 4: return Comprueba4(comando);
    case 5: return Comprueba5(comando);
    }
    return pendiente;
}

void Vorun::loadPicture(PictureBox &box, const QString &file)
{
    box.setPicture(file, windows.loadPicture(file));
}

void Vorun::setLabel2(const QString &caption)
{
    missionLabel = caption;
    if (observer)
        observer->captionChanged(missionLabel);
}

void Vorun::setTimer1(bool running)
{
    timerRunning = running;
    if (observer)
        observer->timerChanged(running);
}
