/*
 * Holds the scene and state of the game without any widgets: five picture boxes, the mission
 * label, the program text and the probe's frame and direction. Form_Load sets up mission 1 by
 * calling PreparaMision, which dresses the scene, and then Reiniciar, which puts the probe at its
 * start and empties the program. Changes go out to the observer if one is set, while pictures and
 * report windows are requested through the GameWindows reference.
 */
#include "vorun.h"

#include "gamewindows.h"
#include "walkingcycle.h"

// Box numbers are left, top, width and height in twips, then visibility. The constructor only
// stores windows: VorunWindow passes itself while still being built, so calling it from here would
// reach views that do not exist yet.
Vorun::Vorun(GameWindows &windows)
    : Image1(QStringLiteral("Image1"), 240, 525, 7305, 7230, true),
      Image2(QStringLiteral("Image2"), 600, 5700, 975, 975, true),
      Image3(QStringLiteral("Image3"), 6525, 6450, 465, 390, true),
      Image4(QStringLiteral("Image4"), 6375, 6150, 915, 840, false),
      Image5(QStringLiteral("Image5"), 4050, 6450, 390, 390, false),
      windows(windows)
{
}

// The boxes keep their own observer, so they must change together with this one. Null detaches
// them, as the window does in its destructor.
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
    // Needed after PreparaMision, which for mission 1 sets neither the probe's place nor its
    // direction.
    Reiniciar(mision);
}

void Vorun::Command5_Click()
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

// The literal ends in two spaces and a third follows, so 1 gives "Misión", three spaces and "1".
QString Vorun::missionText(qint16 number)
{
    return QStringLiteral("Misión  ") + QLatin1Char(' ') + QString::number(number);
}

// Not repeatable without effect: missions 2 to 5 move Image4 down from where it stands.
void Vorun::PreparaMision(qint16 nmis)
{
    setLabel2(missionText(nmis));

    loadPicture(Image1, QStringLiteral("\\fondovorun.bmp"));
    loadPicture(Image2, QStringLiteral("\\sonda1.bmp"));
    switch (nmis) {
    case 1:
        // After the finale mission 1 looks as it did at start-up: its stone
        // back in place, the big stone or capsule and the second stone gone.
        Image3.setLeft(6525);
        Image3.setVisible(true);
        Image4.setVisible(false);
        Image5.setVisible(false);
        break;
    // No picture is loaded for Image4 here, so it keeps its last one: the window's own at first,
    // piedragrande.bmp once mission 5 has been prepared.
    case 2:
        Image3.setLeft(750);
        Image2.setLeft(2200);
        // The shift adds up over the missions: 6150 becomes 6160 here, then 6170, 6180 and 6190 in
        // missions 3 to 5. Mission 1 does not reset it, so a second round starts mission 2 at
        // 6200.
        Image4.setTop(Image4.top() + 10);
        Image4.setVisible(true);
        break;
    case 3:
        Image3.setLeft(750);
        Image3.setVisible(true);
        Image2.setLeft(4600);
        loadPicture(Image4, QStringLiteral("\\capsula.bmp"));
        Image4.setTop(Image4.top() + 10);
        Image4.setVisible(true);
        break;
    case 4:
        loadPicture(Image4, QStringLiteral("\\capsula.bmp"));
        Image4.setTop(Image4.top() + 10);
        Image4.setVisible(true);
        Image3.setLeft(4150);
        Image3.setVisible(true);
        Image5.setLeft(5000);
        Image5.setVisible(true);
        Image2.setLeft(5400);
        break;
    case 5:
        loadPicture(Image4, QStringLiteral("\\piedragrande.bmp"));
        Image4.setTop(Image4.top() + 10);
        Image4.setVisible(true);
        Image3.setLeft(4900);
        Image3.setVisible(true);
        Image5.setVisible(false);
        Image2.setLeft(2200);
        break;
    }
    // Matches sonda1.bmp, loaded above whatever the mission.
    fotograma = 1;
}

// Leaves the label, the loaded pictures and Image4 alone, so a mission can be restarted without
// lowering Image4 again.
void Vorun::Reiniciar(qint16 nmis)
{
    const auto emptyProgram = [this] {
        programText.clear();
        if (observer)
            observer->programChanged(programText);
    };
    switch (nmis) {
    case 1:
        Image2.setVisible(true);
        Image2.setLeft(600);
        emptyProgram();
        giro = QStringLiteral("derecha");
        break;
    case 2:
        Image2.setVisible(true);
        Image2.setLeft(2200);
        Image3.setVisible(true);
        emptyProgram();
        giro = QStringLiteral("derecha");
        prueba = 0;
        break;
    case 3:
        Image2.setVisible(true);
        Image3.setVisible(true);
        Image3.setLeft(750);
        Image2.setLeft(4600);
        emptyProgram();
        giro = QStringLiteral("izquierda");
        prueba = 0;
        break;
    case 4:
        Image2.setVisible(true);
        Image3.setVisible(true);
        Image5.setVisible(true);
        Image3.setLeft(4150);
        Image5.setLeft(5000);
        Image2.setLeft(5400);
        emptyProgram();
        giro = QStringLiteral("derecha");
        prueba = 0;
        break;
    case 5:
        Image2.setVisible(true);
        Image3.setVisible(true);
        Image3.setLeft(4900);
        Image2.setLeft(2200);
        emptyProgram();
        giro = QStringLiteral("izquierda");
        prueba = 0;
        break;
    }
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
    // Reached for a number outside 1 to 5.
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

// Only records the state; the real timer belongs to the observer, which starts or stops it.
void Vorun::setTimer1(bool running)
{
    timerRunning = running;
    if (observer)
        observer->timerChanged(running);
}
