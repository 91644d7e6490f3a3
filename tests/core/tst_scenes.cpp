// The scenes of the missions as set-up and reset leave them, and the probe's
// walking on the spot between runs.

#include "tests/core/playthrough.h"

#include <QTest>

namespace {

// Plays missions through Playthrough and compares the scene, written out as short texts, with what
// set-up, reset, the Borrar button and the timer should leave. The recorder's scene text does not
// cover the big stone, so this helper describes it separately. Each test row starts a fresh
// Playthrough and brings it to its mission by winning or with reach, because places and pictures
// carry over from one mission to the next. Where the order of steps matters, the recorder's log is
// compared entry by entry.
QString image4(const Vorun &vorun)
{
    return QStringLiteral("%1 %2 %3")
        .arg(vorun.Image4.top())
        .arg(vorun.Image4.visible() ? "shown" : "hidden",
             vorun.Image4.pictureFile().isEmpty() ? "stored" : vorun.Image4.pictureFile());
}

} // namespace

// Qt Test runs the private slots in order. A slot ending in _data is no test itself: it fills the
// table for its namesake, which then runs once per row.
class ScenesTest : public QObject
{
    Q_OBJECT

private slots:
    void startState_data();
    void startState();
    void resetAfterAnyRunRestoresTheStart_data();
    void resetAfterAnyRunRestoresTheStart();
    void onlySetUpsMoveTheBigStone();
    void loadsPicturesInOrder();
    void borrarEmptiesOnlyTheProgram();
    void idleAnimationCycles();
    void idleAnimationAfterSetUpFacingLeft();
    void firstTickAfterARunShowsTheResetFacing();
};

void ScenesTest::startState_data()
{
    QTest::addColumn<int>("wins");  // missions completed since start-up
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("bigStone");

    // The big stone's top starts at 6150 and grows by 10 with each set-up of missions 2 to 5,
    // while mission 1 leaves it alone. Nine wins include eight such set-ups: 6150 + 8 * 10 = 6230,
    // as in the last row.
    QTest::newRow("mission 1 at start-up")
        << 0 << "Misión   1"
        << "probe 600 derecha \\sonda1.bmp | Image3 6525 | Image5 4050 hidden | prueba 0"
        << "6150 hidden stored";
    QTest::newRow("mission 2")
        << 1 << "Misión   2"
        << "probe 2200 derecha \\sonda1.bmp | Image3 750 | Image5 4050 hidden | prueba 0"
        << "6160 shown stored";
    QTest::newRow("mission 3")
        << 2 << "Misión   3"
        << "probe 4600 izquierda \\sonda1.bmp | Image3 750 | Image5 4050 hidden | prueba 0"
        << "6170 shown \\capsula.bmp";
    QTest::newRow("mission 4")
        << 3 << "Misión   4"
        << "probe 5400 derecha \\sonda1.bmp | Image3 4150 | Image5 5000 | prueba 0"
        << "6180 shown \\capsula.bmp";
    // Image5 is hidden but keeps the place mission 4 gave it, 5000 instead of 4050, and it stays
    // there in all later rows.
    QTest::newRow("mission 5")
        << 4 << "Misión   5"
        << "probe 2200 izquierda \\sonda1.bmp | Image3 4900 | Image5 5000 hidden | prueba 0"
        << "6190 shown \\piedragrande.bmp";
    // After the finale mission 1 shows its own stone again; the big stone keeps
    // its place and picture, hidden.
    QTest::newRow("mission 1 after the finale")
        << 5 << "Misión   1"
        << "probe 600 derecha \\sonda1.bmp | Image3 6525 | Image5 5000 hidden | prueba 4"
        << "6190 hidden \\piedragrande.bmp";
    // Mission 2 loads no picture for the big stone, so on this pass it shows the one mission 5
    // left, where the first pass showed the stored one.
    QTest::newRow("mission 2 on the second pass")
        << 6 << "Misión   2"
        << "probe 2200 derecha \\sonda1.bmp | Image3 750 | Image5 5000 hidden | prueba 0"
        << "6200 shown \\piedragrande.bmp";
    QTest::newRow("mission 5 on the second pass")
        << 9 << "Misión   5"
        << "probe 2200 izquierda \\sonda1.bmp | Image3 4900 | Image5 5000 hidden | prueba 0"
        << "6230 shown \\piedragrande.bmp";
}

void ScenesTest::startState()
{
    QFETCH(int, wins);
    QFETCH(QString, label);
    QFETCH(QString, scene);
    QFETCH(QString, bigStone);

    Playthrough game;
    // The winner is looked up anew each time, as every win moves the game on. After mission 5
    // comes mission 1, so 6 wins end in mission 2.
    for (int i = 0; i < wins; ++i)
        game.run(game.winner(game.vorun.mision));

    QCOMPARE(game.vorun.Label2(), label);
    QCOMPARE(game.recorder.scene(), scene);
    QCOMPARE(image4(game.vorun), bigStone);
    // These places are the same in every row: no mission moves the probe or Image3 up or down, or
    // the big stone sideways.
    QCOMPARE(game.vorun.Image2.top(), 5700.0f);
    QCOMPARE(game.vorun.Image3.top(), 6450.0f);
    QCOMPARE(game.vorun.Image4.left(), 6375.0f);
    QCOMPARE(game.vorun.Image1.pictureFile(), "\\fondovorun.bmp");
    // The frame counter is still 1 however many missions were won, since runs do not advance it
    // and no tick is made here.
    QCOMPARE(game.vorun.fotograma, qint16(1));
    QVERIFY(game.vorun.Text1().isEmpty());
    QCOMPARE(game.vorun.salida, "no");
}

void ScenesTest::resetAfterAnyRunRestoresTheStart_data()
{
    QTest::addColumn<int>("mission");
    // None of these programs may win its mission, because the test expects the same mission, label
    // and big stone afterwards.
    QTest::addColumn<QStringList>("program");

    QTest::newRow("mission 1: lost") << 1 << QStringList{"AVANZARI"};
    QTest::newRow("mission 3: stone picked up") << 3
        << QStringList{"AVANZARI", "AVANZARI", "AVANZARI", "AVANZARI", "HACEFOTO", "RECOGEOB",
                       "RECOGEOB"};
    QTest::newRow("mission 4: stone dropped wrongly") << 4
        << QStringList{"HACEGIRO", "RECOGEOB", "SUELTAOB"};
    QTest::newRow("mission 5: stone dropped early") << 5
        << QStringList{"HACEGIRO", "AVANZARD", "AVANZARD", "RECOGEOB", "AVANZARD", "AVANZARD",
                       "HACEFOTO", "HACEGIRO", "SUELTAOB"};
    QTest::newRow("mission 5: lost") << 5 << QStringList{"AVANZARI", "AVANZARI", "AVANZARI"};
}

void ScenesTest::resetAfterAnyRunRestoresTheStart()
{
    QFETCH(int, mission);
    QFETCH(QStringList, program);

    Playthrough game;
    game.reach(mission);
    const QString label = game.vorun.Label2();
    const QString bigStone = image4(game.vorun);
    // Drops the last word of the probe's part: "probe 600 derecha \sonda1.bmp | Image3 6525"
    // becomes "probe 600 derecha | Image3 6525". Place and facing are still compared.
    const auto placeOnly = [](QString scene) {
        // The probe keeps the picture of the run's last command until the next tick.
        QStringList parts = scene.split(" | ");
        QStringList probe = parts[0].split(' ');
        probe.removeLast();
        parts[0] = probe.join(' ');
        return parts.join(" | ");
    };
    // Taken before the run and stripped in the same way as the scene after it, so that both texts
    // can be compared directly.
    const QString start = placeOnly(game.recorder.scene());

    game.vorun.setText1(program.join("\r\n"));
    game.vorun.Command1_Click();

    QCOMPARE(placeOnly(game.recorder.scene()), start);
    QCOMPARE(game.vorun.Label2(), label);
    QCOMPARE(image4(game.vorun), bigStone);
    QCOMPARE(game.vorun.mision, qint16(mission));
    QVERIFY(game.vorun.Text1().isEmpty());
}

void ScenesTest::onlySetUpsMoveTheBigStone()
{
    Playthrough game;
    QList<float> tops;
    for (int i = 0; i < 10; ++i) {
        game.run(QStringList{"AVANZARI"});  // a failed run in between changes nothing
        game.run(game.winner(game.vorun.mision));
        tops << game.vorun.Image4.top();
    }
    // Each pass gives four steps of 10 and then a repeat: the fifth win sets up mission 1, which
    // leaves the stone at 6190, and the tenth leaves it at 6230. A reset that moved the stone
    // would add steps for the failed runs.
    QCOMPARE(tops, (QList<float>{6160, 6170, 6180, 6190, 6190, 6200, 6210, 6220, 6230, 6230}));
}

void ScenesTest::loadsPicturesInOrder()
{
    // Every set-up reads its pictures anew, in the order of its steps.
    Playthrough game;
    game.reach(4);
    // Called directly instead of by winning mission 4, so that no entries of a run mix with those
    // of the set-up.
    game.vorun.PreparaMision(5);
    QStringList pictures;
    for (const QString &entry : std::as_const(game.recorder.log)) {
        if (entry.startsWith("picture "))
            pictures << entry;
    }
    QCOMPARE(pictures, (QStringList{"picture \\fondovorun.bmp", "picture \\sonda1.bmp",
                                    "picture \\piedragrande.bmp"}));
    const QStringList expected{
        "label Misión   5",       "picture \\fondovorun.bmp", "picture \\sonda1.bmp",
        "picture \\piedragrande.bmp", "Image4 top 6190",      "Image3 left 4900",
        "Image5 hidden",          "Image2 left 2200",
    };
    // The whole log is compared, so an extra, missing or swapped step fails. It also relies on
    // reach leaving the log empty. The top of 6190 comes from four set-ups, missions 2 to 5.
    QCOMPARE(game.recorder.log, expected);
}

void ScenesTest::borrarEmptiesOnlyTheProgram()
{
    Playthrough game;
    game.reach(2);
    game.vorun.setText1("AVANZARD\r\nHACEFOTO");
    const QString scene = game.recorder.scene();
    game.vorun.Command5_Click();
    QVERIFY(game.vorun.Text1().isEmpty());
    QCOMPARE(game.recorder.scene(), scene);
    QCOMPARE(game.vorun.mision, 2);
    // A single entry, so filling the program box above must not be logged either.
    QCOMPARE(game.recorder.log, QStringList{"program emptied"});
}

void ScenesTest::idleAnimationCycles()
{
    Playthrough game;
    QStringList pictures;
    QList<qint16> counters;
    // Nine ticks are two full rounds of four and one more, which shows that the cycle starts over.
    for (int tick = 0; tick < 9; ++tick) {
        game.vorun.Timer1_Timer();
        pictures << game.vorun.Image2.pictureFile();
        counters << game.vorun.fotograma;
    }
    QCOMPARE(pictures, (QStringList{"\\sonda2.bmp", "\\sonda3.bmp", "\\sonda2.bmp", "\\sonda1.bmp",
                                    "\\sonda2.bmp", "\\sonda3.bmp", "\\sonda2.bmp", "\\sonda1.bmp",
                                    "\\sonda2.bmp"}));
    // The counter moves first and then picks the picture: 2 gives sonda2, 3 gives sonda3, 0 gives
    // sonda2 again and 1 gives sonda1.
    QCOMPARE(counters, (QList<qint16>{2, 3, 0, 1, 2, 3, 0, 1, 2}));
    // Each tick reads its file anew and never moves, shows or hides the probe.
    QCOMPARE(game.recorder.log.size(), 9);
    for (const QString &entry : std::as_const(game.recorder.log))
        QVERIFY2(entry.startsWith("picture \\sonda"), qPrintable(entry));
}

void ScenesTest::idleAnimationAfterSetUpFacingLeft()
{
    Playthrough game;
    game.reach(3);
    // Set-up loads this picture even though mission 3 starts facing izquierda. The facing shows
    // only from the first tick, which moves the counter from 1 to 2 and picks the file with the g.
    QCOMPARE(game.vorun.Image2.pictureFile(), "\\sonda1.bmp");
    game.vorun.Timer1_Timer();
    QCOMPARE(game.vorun.Image2.pictureFile(), "\\sonda2g.bmp");
}

void ScenesTest::firstTickAfterARunShowsTheResetFacing()
{
    Playthrough game;
    // Moves the counter off its starting value, so the checks below can tell a kept counter from
    // one set back to 1.
    game.vorun.Timer1_Timer();  // counter at 2
    game.run(QStringList{"HACEGIRO", "AVANZARD"});
    // The run ends with the picture of its last command, still facing izquierda, although the
    // reset has already put giro back to derecha.
    QCOMPARE(game.vorun.Image2.pictureFile(), "\\sonda3g.bmp");
    QCOMPARE(game.vorun.giro, "derecha");
    QCOMPARE(game.vorun.fotograma, qint16(2));
    // The counter goes from 2 to 3 and giro is derecha, so the file without the g appears. Had the
    // run set the counter back to 1, this would be sonda2.
    game.vorun.Timer1_Timer();
    QCOMPARE(game.vorun.Image2.pictureFile(), "\\sonda3.bmp");
}

QTEST_GUILESS_MAIN(ScenesTest)
#include "tst_scenes.moc"
