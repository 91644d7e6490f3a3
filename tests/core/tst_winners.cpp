// The shortest winning programs of each mission, found by trying every
// program: a program is cut off at its first failure, and programs that lead
// to the same probe place, facing and progress are counted together.

#include "tests/core/playthrough.h"

#include <QMap>
#include <QTest>

#include <tuple>

namespace {

const QStringList words{"AVANZARI", "AVANZARD", "HACEFOTO", "HACEGIRO", "RECOGEOB", "SUELTAOB"};

// What the rules look at: the probe's place, its facing and the mission's progress.
using State = std::tuple<float, QString, qint16>;

State stateOf(const Vorun &vorun)
{
    return {vorun.Image2.left(), vorun.giro, vorun.prueba};
}

void restore(Vorun &vorun, const State &state)
{
    vorun.Image2.setLeft(std::get<0>(state));
    vorun.Image2.setVisible(true);
    vorun.giro = std::get<1>(state);
    vorun.prueba = std::get<2>(state);
}

struct Winners
{
    int length = 0;          // of the shortest winners, 0 when none up to the limit
    qint64 count = 0;        // how many programs of that length win
    QStringList example;     // one of them
};

Winners searchWinners(int mission, int limit)
{
    Playthrough game;
    game.reach(mission);
    Vorun &vorun = game.vorun;

    // Every state the programs of the current length reach without failing or
    // winning, with how many programs reach it and one of them.
    QMap<State, std::pair<qint64, QStringList>> frontier;
    frontier[stateOf(vorun)] = {1, {}};

    for (int length = 1; length <= limit && !frontier.isEmpty(); ++length) {
        Winners found;
        QMap<State, std::pair<qint64, QStringList>> next;
        for (auto it = frontier.cbegin(); it != frontier.cend(); ++it) {
            for (const QString &word : words) {
                restore(vorun, it.key());
                const qint16 resultado = vorun.Comprueba(word, qint16(mission));
                if (resultado == completada) {
                    found.count += it->first;
                    if (found.example.isEmpty())
                        found.example = it->second + QStringList{word};
                } else if (resultado == pendiente) {
                    auto &entry = next[stateOf(vorun)];
                    if (entry.first == 0)
                        entry.second = it->second + QStringList{word};
                    entry.first += it->first;
                }
            }
        }
        if (found.count > 0) {
            found.length = length;
            return found;
        }
        frontier = next;
    }
    return {};
}

} // namespace

class WinnersTest : public QObject
{
    Q_OBJECT

private slots:
    void shortestWinners_data();
    void shortestWinners();
    void knownWinnerWinsThroughTheInterpreter_data();
    void knownWinnerWinsThroughTheInterpreter();
};

void WinnersTest::shortestWinners_data()
{
    QTest::addColumn<int>("mission");
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("count");

    QTest::newRow("mission 1") << 1 << 7 << qint64(1);
    QTest::newRow("mission 2") << 2 << 10 << qint64(12);
    QTest::newRow("mission 3") << 3 << 13 << qint64(6);
    QTest::newRow("mission 4") << 4 << 10 << qint64(4);
    QTest::newRow("mission 5") << 5 << 10 << qint64(3);
}

void WinnersTest::shortestWinners()
{
    QFETCH(int, mission);
    QFETCH(int, length);
    QFETCH(qint64, count);

    const Winners found = searchWinners(mission, 20);
    QCOMPARE(found.length, length);
    QCOMPARE(found.count, count);

    // The example found by the search wins when typed and run.
    Playthrough game;
    game.reach(mission);
    game.run(found.example);
    QCOMPARE(game.vorun.mision, qint16(mission == 5 ? 1 : mission + 1));
}

void WinnersTest::knownWinnerWinsThroughTheInterpreter_data()
{
    QTest::addColumn<int>("mission");
    for (int mission = 1; mission <= 5; ++mission)
        QTest::addRow("mission %d", mission) << mission;
}

void WinnersTest::knownWinnerWinsThroughTheInterpreter()
{
    QFETCH(int, mission);
    Playthrough game;
    game.reach(mission);
    game.run(game.winner(mission));
    qsizetype progress = 0;
    for (const QString &entry : std::as_const(game.recorder.log))
        progress += entry.startsWith("progress ");
    // Mission 4's winner has no photograph, so every line shows a progress window.
    QCOMPARE(progress, game.winner(mission).size());
    QVERIFY(game.recorder.log.contains(
        QStringLiteral("success Misión   %1   Completada con Éxito!!! (%1)").arg(mission)));
}

QTEST_GUILESS_MAIN(WinnersTest)
#include "tst_winners.moc"
