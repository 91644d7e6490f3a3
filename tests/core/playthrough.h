#pragma once

#include "game/core/vorun.h"
#include "tests/support/recorder.h"

#include <QStringList>

// A game without windows, loaded and ready at mission 1, with helpers to type
// and run programs and to reach any mission by winning the ones before it.
struct Playthrough
{
    Recorder recorder;
    Vorun vorun{recorder};

    Playthrough()
    {
        recorder.follow(vorun);
        vorun.Form_Load();
        recorder.clear();
    }

    // One shortest winning program of each mission, line by line.
    static QStringList winner(int mission)
    {
        switch (mission) {
        case 1:
            return {"AVANZARD", "AVANZARD", "AVANZARD", "AVANZARD", "AVANZARD", "AVANZARD",
                    "HACEFOTO"};
        case 2:
            return {"HACEGIRO", "AVANZARI", "HACEFOTO", "HACEGIRO", "AVANZARD",
                    "AVANZARD", "AVANZARD", "AVANZARD", "AVANZARD", "HACEFOTO"};
        case 3:
            return {"AVANZARI", "AVANZARI", "AVANZARI", "AVANZARI", "HACEFOTO", "RECOGEOB",
                    "HACEGIRO", "AVANZARD", "AVANZARD", "AVANZARD", "AVANZARD", "AVANZARD",
                    "SUELTAOB"};
        case 4:
            return {"HACEGIRO", "RECOGEOB", "HACEGIRO", "SUELTAOB", "HACEGIRO",
                    "AVANZARI", "RECOGEOB", "HACEGIRO", "AVANZARD", "SUELTAOB"};
        case 5:
            return {"HACEGIRO", "AVANZARD", "AVANZARD", "RECOGEOB", "AVANZARD",
                    "AVANZARD", "HACEFOTO", "HACEFOTO", "HACEFOTO", "SUELTAOB"};
        }
        return {};
    }

    // Types the program as the program box hands it over and runs it.
    void run(const QString &text)
    {
        vorun.setText1(text);
        vorun.Command1_Click();
    }
    void run(const QStringList &lines) { run(lines.join("\r\n")); }

    // Wins missions until the given one is current.
    void reach(int mission)
    {
        while (vorun.mision != mission) {
            const qint16 before = vorun.mision;
            run(winner(before));
            if (vorun.mision == before)
                qFatal("the winning program of mission %d did not win", int(before));
        }
        recorder.clear();
    }
};
