#pragma once

#include "game/core/gamewindows.h"
#include "game/core/picturebox.h"
#include "game/core/vorun.h"

#include <QMap>
#include <QStringList>

// Stands in for the game's windows: every report window returns at once, every
// picture file reads as a 1 x 1 image, and every effect is written down in the
// order it happens, e.g. "progress Avanzando a la Derecha...", "Image2 left
// 1400", "picture \sondafoto.bmp", "message ...".
class Recorder : public GameWindows, public SceneObserver
{
public:
    QStringList log;
    // The scene as the failure or success window would show it, one per window.
    QStringList scenesAtReport;
    Vorun *vorun = nullptr;

    void Retardo(const QString &mensaje) override { log << "progress " + mensaje; }
    void PonMensaje(const QString &mensaje) override
    {
        log << "message " + mensaje;
        scenesAtReport << scene();
    }
    void Exito(const QString &mensaje, qint16 mision) override
    {
        log << QStringLiteral("success %1 (%2)").arg(mensaje).arg(mision);
        scenesAtReport << scene();
    }
    void playFinale() override { log << "finale"; }
    QImage loadPicture(const QString &file) override
    {
        log << "picture " + file;
        static const QImage pixel(1, 1, QImage::Format_RGB32);
        return pixel;
    }

    void boxChanged(const PictureBox &box) override
    {
        Snapshot &old = known[box.name()];
        if (old.left != box.left())
            log << QStringLiteral("%1 left %2").arg(box.name()).arg(box.left());
        if (old.top != box.top())
            log << QStringLiteral("%1 top %2").arg(box.name()).arg(box.top());
        if (old.visible != box.visible())
            log << box.name() + (box.visible() ? " shown" : " hidden");
        old = Snapshot{box.left(), box.top(), box.visible()};
    }
    void captionChanged(const QString &caption) override { log << "label " + caption; }
    void programChanged(const QString &text) override
    {
        log << (text.isEmpty() ? QStringLiteral("program emptied") : "program " + text);
    }
    void timerChanged(bool running) override { log << (running ? "timer on" : "timer off"); }

    // Starts following a game, taking its present scene as known.
    void follow(Vorun &game)
    {
        vorun = &game;
        for (PictureBox *box : boxes())
            known[box->name()] = Snapshot{box->left(), box->top(), box->visible()};
        game.setObserver(this);
    }

    // The probe, the stones and the variables the rules use, in one line.
    QString scene() const
    {
        const auto place = [](const PictureBox &b) {
            return QStringLiteral("%1%2").arg(b.left()).arg(b.visible() ? "" : " hidden");
        };
        return QStringLiteral("probe %1 %2 %3 | Image3 %4 | Image5 %5 | prueba %6")
            .arg(place(vorun->Image2), vorun->giro, vorun->Image2.pictureFile(),
                 place(vorun->Image3), place(vorun->Image5))
            .arg(vorun->prueba);
    }

    void clear()
    {
        log.clear();
        scenesAtReport.clear();
    }

private:
    struct Snapshot
    {
        float left = 0;
        float top = 0;
        bool visible = false;
    };

    QList<PictureBox *> boxes() const
    {
        return {&vorun->Image1, &vorun->Image2, &vorun->Image3, &vorun->Image4, &vorun->Image5};
    }

    QMap<QString, Snapshot> known;
};
