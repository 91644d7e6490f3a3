// The interpreter: how the program text is split into lines and commands, how
// the walk stops, and how the run is reported and reset.

#include "tests/core/playthrough.h"

#include <QTest>

namespace {

// These are whole recorder entries: the kind of window, then its text. A run that reaches the end
// of its text without winning reports notCompleted; a line that does not begin with a command word
// reports badLine.
const QString notCompleted = "message La misión no ha sido completada con éxito";
const QString badLine = "message Error en el programa!!! No se pudo completar la misión";
const QString right = "progress Avanzando a la Derecha...";
const QString turning = "progress Girando 180 grados...";

// The progress windows and the report of a run, in order.
QStringList windowsOf(const QStringList &log)
{
    // Timer, picture, position and label entries are dropped, so a row lists windows alone and
    // does not depend on how the scene changes between them.
    QStringList shown;
    for (const QString &entry : log) {
        if (entry.startsWith("progress ") || entry.startsWith("message ")
            || entry.startsWith("success "))
            shown << entry;
    }
    return shown;
}

// The separator goes between the lines and not after the last one: three lines joined by "\n" hold
// two line feeds and no break at the end.
QString repeated(const QString &line, int times, const QString &separator = "\r\n")
{
    QStringList lines;
    for (int i = 0; i < times; ++i)
        lines << line;
    return lines.join(separator);
}

} // namespace

// Each test builds its own Playthrough, so no position, facing or mission carries over from one
// test or row to the next.
class InterpreterTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void laterLinesAfterSuccessAreNeverRead();
    void reportsAndResetsAfterEveryRun();
    void successAdvancesTheMission();
    void finaleAfterMissionFive();
    void dispatchesToTheCurrentMission();
};

// Together the rows fix the splitting rule: the first eight characters of a line, in capitals or
// not, are the command; the rest up to a carriage return is ignored; and the carriage return takes
// one following character with it, whatever that is.
void InterpreterTest::splitsLines_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("windows");

    // Empty text holds no line at all, so the run ends as not completed rather than with a bad
    // line.
    QTest::newRow("empty") << "" << QStringList{notCompleted};
    QTest::newRow("capitals") << "AVANZARD" << QStringList{right, notCompleted};
    QTest::newRow("small letters") << "avanzard" << QStringList{right, notCompleted};
    QTest::newRow("mixed letters") << "AvAnZaRd" << QStringList{right, notCompleted};
    QTest::newRow("trailing text") << "AVANZARD hasta la piedra" << QStringList{right, notCompleted};
    QTest::newRow("trailing letters") << "HACEGIROS\r\nAVANZARDxx"
                                      << QStringList{turning, right, notCompleted};
    QTest::newRow("leading blank") << " AVANZARD" << QStringList{badLine};
    QTest::newRow("seven letters") << "AVANZAR" << QStringList{badLine};
    QTest::newRow("blank line first") << "\r\nAVANZARD" << QStringList{badLine};
    QTest::newRow("one line break at the end") << "AVANZARD\r\n" << QStringList{right, notCompleted};
    // The first break ends the AVANZARD line and the second ends an empty line, which is no
    // command. With a single break, as in the row above, nothing is left to read.
    QTest::newRow("blank line at the end")
        << "AVANZARD\r\n\r\n" << QStringList{right, badLine};
    QTest::newRow("third line no command") << "AVANZARD\r\nAVANZARD\r\nFOTO"
                                           << QStringList{right, right, badLine};
    // A line feed does not end a line, so the three words form one line and only its first eight
    // letters run: one step, not three.
    QTest::newRow("line feeds alone join lines")
        << repeated("AVANZARD", 3, "\n") << QStringList{right, notCompleted};
    // The carriage return swallows the A, which leaves VANZARD, seven letters and no command.
    QTest::newRow("carriage returns alone eat a letter")
        << "AVANZARD\rAVANZARD" << QStringList{right, badLine};
    QTest::newRow("carriage return eats any character")
        << "AVANZARD\rXAVANZARD" << QStringList{right, right, notCompleted};
    // The literal is split after \x80 because a hex escape takes in every hex digit that follows,
    // and the A of AVANZARD is one. The character takes two UTF-16 units, so skipping a single
    // unit would leave half of it in front of the second command.
    QTest::newRow("carriage return eats a character outside the basic plane whole")
        << QString::fromUtf8("AVANZARD\r\xF0\x9F\x9A\x80" "AVANZARD") << QStringList{right, right, notCompleted};
    QTest::newRow("carriage return and a character outside the basic plane end the text")
        << QString::fromUtf8("AVANZARD\r\xF0\x9F\x9A\x80") << QStringList{right, notCompleted};
    QTest::newRow("carriage return at the very end") << "AVANZARD\r" << QStringList{right, notCompleted};
    QTest::newRow("carriage return and one character end the text")
        << "AVANZARD\rH" << QStringList{right, notCompleted};
    QTest::newRow("accented first letter") << "ÁVANZARD" << QStringList{badLine};
    QTest::newRow("character outside the basic plane counts once")
        << QString::fromUtf8("\xF0\x9F\x9A\x80VANZARD") << QStringList{badLine};
    QTest::newRow("command word inside a line") << "IR AVANZARD" << QStringList{badLine};
    QTest::newRow("very long line") << "AVANZARD" + QString(100000, 'x')
                                    << QStringList{right, notCompleted};
}

void InterpreterTest::splitsLines()
{
    QFETCH(QString, program);
    QFETCH(QStringList, windows);

    Playthrough game;
    game.run(program);
    QCOMPARE(windowsOf(game.recorder.log), windows);
}

void InterpreterTest::laterLinesAfterSuccessAreNeverRead()
{
    Playthrough game;
    // Seven commands win, so eight windows are expected: seven of progress and the success. Had
    // "basura" been read, an error window would come last.
    game.run(game.winner(1) + QStringList{"AVANZARD", "basura", ""});
    const QStringList shown = windowsOf(game.recorder.log);
    QCOMPARE(shown.size(), 8);
    QCOMPARE(shown.last(), "success Misión   1   Completada con Éxito!!! (1)");
    QCOMPARE(game.vorun.mision, 2);
}

void InterpreterTest::reportsAndResetsAfterEveryRun()
{
    // A failing run: the timer stops first, the failure window shows the scene
    // as the failing command left it, then the reset, then the timer again.
    Playthrough game;
    game.run(QStringList{"AVANZARD", "HACEGIRO", "FOTO"});
    const QStringList expected{
        "timer off",
        right,
        "Image2 left 1400",
        "picture \\sonda3g.bmp",
        turning,
        badLine,
        "Image2 left 600",
        "program emptied",
        "timer on",
    };
    QCOMPARE(game.recorder.log, expected);
    QCOMPARE(game.recorder.scenesAtReport,
             QStringList{"probe 1400 izquierda \\sonda3g.bmp | Image3 6525 | Image5 4050 hidden "
                         "| prueba 0"});
    QCOMPARE(game.vorun.giro, "derecha");
    QVERIFY(game.vorun.Text1().isEmpty());
    QVERIFY(game.vorun.Timer1Running());
    QCOMPARE(game.vorun.mision, 1);
}

void InterpreterTest::successAdvancesTheMission()
{
    Playthrough game;
    game.reach(3);
    game.run(game.winner(3));
    const QStringList &log = game.recorder.log;
    // indexOf gives -1 for a missing entry, and index 0 belongs to the timer stopping, so a real
    // hit is above 0.
    const qsizetype success = log.indexOf("success Misión   3   Completada con Éxito!!! (3)");
    QVERIFY(success > 0);
    // After the success window: mission 4 set up, then reset, then the timer.
    const QStringList after = log.mid(success + 1);
    QCOMPARE(after.first(), "label Misión   4");
    QVERIFY(after.indexOf("picture \\capsula.bmp") > 0);
    QCOMPARE(after.last(), "timer on");
    QCOMPARE(after.at(after.size() - 2), "program emptied");
    QCOMPARE(game.vorun.mision, 4);
    QCOMPARE(game.vorun.Label2(), "Misión   4");
}

void InterpreterTest::finaleAfterMissionFive()
{
    Playthrough game;
    game.reach(5);
    game.run(game.winner(5));
    const QStringList &log = game.recorder.log;
    const qsizetype success = log.indexOf("success Misión   5   Completada con Éxito!!! (5)");
    QVERIFY(success > 0);
    QCOMPARE(log.at(success + 1), "finale");
    QCOMPARE(log.at(success + 2), "label Misión   1");
    QCOMPARE(game.vorun.mision, 1);
    QCOMPARE(game.vorun.Image2.left(), 600.0f);
    QCOMPARE(game.vorun.giro, "derecha");
    QVERIFY(game.vorun.Timer1Running());

    // The next success names mission 1 again, and the game goes on to mission 2.
    game.recorder.clear();
    game.run(game.winner(1));
    QVERIFY(game.recorder.log.contains("success Misión   1   Completada con Éxito!!! (1)"));
    QCOMPARE(game.vorun.mision, 2);
}

void InterpreterTest::dispatchesToTheCurrentMission()
{
    // The same first line means different things in missions 1 and 4.
    Playthrough game;
    // Comprueba takes the mission as an argument, so the rule of mission 4 is reached while the
    // game itself stands at mission 1. A direct call splits no text and resets nothing.
    QCOMPARE(game.vorun.Comprueba("HACEFOTO", 4), qint16(fallida));
    QCOMPARE(game.recorder.log,
             QStringList{"message En esta misión no es necesario hacer fotos. Misión abortada."});
    game.recorder.clear();
    QCOMPARE(game.vorun.Comprueba("HACEGIRO", 1), qint16(pendiente));
    // An unknown word stays pending and opens no window, so the log holds just the turn. The error
    // window for a bad line is therefore raised outside Comprueba.
    QCOMPARE(game.vorun.Comprueba("NADA", 1), qint16(pendiente));
    QCOMPARE(windowsOf(game.recorder.log), QStringList{turning});
}

QTEST_GUILESS_MAIN(InterpreterTest)
#include "tst_interpreter.moc"
