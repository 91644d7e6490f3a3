// Thousands of random programs in every mission: whatever the text holds,
// every run ends with one report, the scene of the current mission at its
// start, the program box empty and the probe walking again.

#include "tests/core/playthrough.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Feeds generated text to the game and checks what each run leaves behind. randomProgram joins the
// lines of randomLine, a mix of command words, near misses and long noise. One Playthrough per
// mission runs 3000 such programs in a row, so whatever one run leaves over meets the next. After
// each run sceneOf describes the scene as text, and startOf gives the text expected for the
// mission the game is then in.
const QStringList words{"AVANZARI", "AVANZARD", "HACEFOTO", "HACEGIRO", "RECOGEOB", "SUELTAOB"};
const QStringList junk{"", " ", "AVANZAR", " HACEFOTO", "ñandú", "ÁVANZARD", "\t", "foto",
                       QString::fromUtf8("\xF0\x9F\x9A\x80\xF0\x9F\x9A\x80"), "AVANZAR\nD",
                       "HACEFOT\u00D3", "\u0130\u0131\u00DF\u00E9", "SUELTA OB"};
// CR LF is listed three times, so it is drawn about three times in seven and each other break once
// in seven.
const QStringList breaks{"\r\n", "\r\n", "\r\n", "\r", "\n", "\r\r\n", "\n\r"};

QString randomCase(const QString &word, QRandomGenerator &random)
{
    QString result = word;
    for (QChar &c : result) {
        if (random.bounded(2))
            c = c.toLower();
    }
    return result;
}

QString randomLine(QRandomGenerator &random)
{
    // 0 to 69 gives a command word, 70 to 96 a junk entry and 97 to 99 the long line.
    const int kind = random.bounded(100);
    if (kind < 70) {
        QString line = randomCase(words.at(random.bounded(words.size())), random);
        if (random.bounded(10) == 0)
            line += QStringLiteral(" y más");
        return line;
    }
    if (kind < 97)
        return junk.at(random.bounded(junk.size()));
    // A very long line of random characters, any plane included.
    QString line;
    const int length = 1000 + random.bounded(20000);
    for (int i = 0; i < length; ++i) {
        // Draws 1 to 0x2FFFF, so never a zero. Surrogates are skipped, being no characters on
        // their own, and a value above 0xFFFF adds two QChars, so the line can end up shorter or
        // longer than length.
        const char32_t c = char32_t(1 + random.bounded(0x2FFFF));
        if (c < 0xD800 || c > 0xDFFF)
            line += QString::fromUcs4(&c, 1);
    }
    return line;
}

QString randomProgram(QRandomGenerator &random)
{
    // 0 to 24 lines. With 0 the program is empty or, one time in four, a lone break.
    const int lines = random.bounded(25);
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            text += breaks.at(random.bounded(breaks.size()));
        text += randomLine(random);
    }
    if (random.bounded(4) == 0)
        text += breaks.at(random.bounded(breaks.size()));
    return text;
}

// The probe, the stones and the progress at the start of each mission.
QString startOf(int mission)
{
    switch (mission) {
    case 1: return "probe 600 derecha | Image3 6525 | Image5 hidden";
    case 2: return "probe 2200 derecha | Image3 750 | Image5 hidden | prueba 0";
    case 3: return "probe 4600 izquierda | Image3 750 | Image5 hidden | prueba 0";
    case 4: return "probe 5400 derecha | Image3 4150 | Image5 5000 | prueba 0";
    case 5: return "probe 2200 izquierda | Image3 4900 | Image5 hidden | prueba 0";
    }
    return {};
}

QString sceneOf(const Vorun &vorun)
{
    QString scene = QStringLiteral("probe %1%2 %3 | Image3 %4%5 | Image5 %6")
                        .arg(vorun.Image2.left())
                        .arg(vorun.Image2.visible() ? "" : " hidden", vorun.giro)
                        .arg(vorun.Image3.left())
                        .arg(vorun.Image3.visible() ? "" : " hidden",
                             vorun.Image5.visible() ? QString::number(vorun.Image5.left())
                                                    : QStringLiteral("hidden"));
    // Mission 1 leaves its progress out because it depends on what was played before: 0 at
    // start-up, but still 4 after mission 5 is won.
    if (vorun.mision != 1)
        scene += QStringLiteral(" | prueba %1").arg(vorun.prueba);
    return scene;
}

} // namespace

class RandomProgramsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRunEndsCleanly_data();
    void everyRunEndsCleanly();
};

void RandomProgramsTest::everyRunEndsCleanly_data()
{
    QTest::addColumn<int>("mission");
    for (int mission = 1; mission <= 5; ++mission)
        QTest::addRow("mission %d", mission) << mission;
}

void RandomProgramsTest::everyRunEndsCleanly()
{
    QFETCH(int, mission);
    // A fixed seed for each mission, 2028 to 2032, repeats the same programs every time, so the
    // run number in a failure is enough to find it again.
    QRandomGenerator random(quint32(2027 + mission));
    Playthrough game;
    game.reach(mission);

    for (int run = 0; run < 3000; ++run) {
        const QString program = randomProgram(random);
        // The log must hold this run alone, or the count of reports below would include earlier
        // runs.
        game.recorder.clear();
        game.run(program);

        int reports = 0;
        for (const QString &entry : std::as_const(game.recorder.log))
            reports += entry.startsWith("message ") || entry.startsWith("success ");
        const QByteArray context = "run " + QByteArray::number(run) + ": "
                                   + program.left(200).toUtf8().toPercentEncoding(" ");
        QVERIFY2(reports == 1, context);
        QVERIFY2(game.vorun.mision >= 1 && game.vorun.mision <= 5, context);
        // Compared with the mission the game is in now, since a winning program has already moved
        // it on.
        QVERIFY2(sceneOf(game.vorun) == startOf(game.vorun.mision),
                 context + " scene " + sceneOf(game.vorun).toUtf8());
        QVERIFY2(game.vorun.Text1().isEmpty(), context);
        QVERIFY2(game.vorun.Timer1Running(), context);
        // The timer comes back on as the very last step. last() needs a log that is not empty,
        // which the check for one report has ensured.
        QVERIFY2(game.recorder.log.last() == "timer on", context);

        // Keep playing the mission under test, also after a lucky win.
        if (game.vorun.mision != mission)
            game.reach(mission);
    }
}

QTEST_GUILESS_MAIN(RandomProgramsTest)
#include "tst_randomprograms.moc"
