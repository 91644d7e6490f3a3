#pragma once

#include "game/core/picturebox.h"

#include <QImage>
#include <QString>

// What the game's core reaches outside itself: the three report windows, the
// finale and the picture files. The main window implements it with real
// windows; tests implement it with a recorder, so a whole mission plays in
// milliseconds and its effects can be checked in order.
class GameWindows
{
public:
    virtual ~GameWindows() = default;

    // The progress window; returns once its bar has filled.
    virtual void Retardo(const QString &mensaje) = 0;
    // The failure window; returns once the player has closed it.
    virtual void PonMensaje(const QString &mensaje) = 0;
    // The success window, its button reading "Terminar" for mission 5.
    virtual void Exito(const QString &mensaje, qint16 mision) = 0;
    // Hides the main window, plays the finale until it is closed, shows it again.
    virtual void playFinale() = 0;
    // Reads a picture file ("\sonda1.bmp") from the program's folder. A file
    // that cannot be read ends the program with a message naming it.
    virtual QImage loadPicture(const QString &file) = 0;
};

// Told about every change to the main window's scene, in order: its picture
// boxes, the mission label, the program box and the idle animation's timer.
class SceneObserver : public PictureBoxObserver
{
public:
    virtual void captionChanged(const QString &caption) = 0;  // the mission label
    virtual void programChanged(const QString &text) = 0;     // the program box
    virtual void timerChanged(bool running) = 0;              // the idle animation
};
