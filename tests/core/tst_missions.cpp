// The rules of the five missions, played through the interpreter: for each
// failure its message and the scene the failure window shows, for each
// success the scene the success window shows.

#include "tests/core/playthrough.h"

#include <QTest>

namespace {

// "AVANZARD*6 HACEFOTO" is six "AVANZARD" lines and a "HACEFOTO" line.
QStringList lines(const QString &program)
{
    // A word without a star counts once. Empty parts are skipped, so spare spaces between joined
    // pieces do not matter. A count that is not a number becomes 0 and silently drops the command.
    QStringList result;
    for (const QString &word : program.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split('*');
        const int times = parts.size() == 2 ? parts.at(1).toInt() : 1;
        for (int i = 0; i < times; ++i)
            result << parts.at(0);
    }
    return result;
}

// The messages are kept without the recorder's "message " prefix, which reportsEachOutcome adds
// before comparing.
const QString crashRock = "La sonda ha chocado con la roca!!!";
const QString crashCapsule = "La sonda ha chocado con la cápsula!!!";
const QString lost = "La sonda ha salido de nuestro radio de acción. La hemos perdido!!!";
const QString ground = "Le estás haciendo una foto al suelo!!. La misión no terminó con éxito";
const QString nearer =
    "Deberías acercarte un poco más a la piedra. La misión no se completó con éxito";
const QString notCompleted = "La misión no ha sido completada con éxito";
// This is a marker and not a window text: a row that carries it expects an entry starting with
// "success ", whatever follows.
const QString success = "success";

} // namespace

// Both tables are played after reach has won the earlier missions, so the starting position,
// facing and stones come from the game's own setup and not from values placed by the test.
class MissionsTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsEachOutcome_data();
    void reportsEachOutcome();
    void effectsComeInOrder_data();
    void effectsComeInOrder();
    void unknownWordDoesNothing();
};

// A scene gives the probe's position, facing and picture, then Image3 and Image5 with their
// positions, then prueba, which records how far the mission has got. A step is 800 to the left or
// right whichever way the probe faces, a turn leaves the position alone, and a step leaves the
// picture alone. The positions in the rows follow from that.
void MissionsTest::reportsEachOutcome_data()
{
    QTest::addColumn<int>("mission");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("scene");

    // Mission 1: the probe starts at 600 facing right; the photograph is taken at 5400.
    QTest::newRow("mission 1: lost at the start")
        << 1 << "AVANZARI" << lost
        << "probe -200 hidden derecha \\sonda1.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    // Six steps from 600 reach 5400 and the seventh reaches 6200. The scene shows the probe at
    // 6200, so the step is carried out before the crash is reported.
    QTest::newRow("mission 1: seventh step crashes")
        << 1 << "AVANZARD*7" << crashRock
        << "probe 6200 derecha \\sonda1.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 1: photograph too far")
        << 1 << "AVANZARD*5 HACEFOTO" << nearer
        << "probe 4600 derecha \\sondafoto.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 1: photograph of the ground at the stone")
        << 1 << "AVANZARD*6 HACEGIRO HACEFOTO" << ground
        << "probe 5400 izquierda \\sondafotog.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    // At 600 facing left both the place and the facing are wrong. The facing decides, so the
    // message is about the ground and not about going nearer.
    QTest::newRow("mission 1: photograph of the ground at the start")
        << 1 << "HACEGIRO HACEFOTO" << ground
        << "probe 600 izquierda \\sondafotog.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 1: two turns and the photograph")
        << 1 << "AVANZARD*6 HACEGIRO HACEGIRO HACEFOTO" << success
        << "probe 5400 derecha \\sondafoto.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    // The probe goes from 5400 to 4600 and back to 5400. Where it stands at the photograph counts,
    // not how many steps it took.
    QTest::newRow("mission 1: back and forth and the photograph")
        << 1 << "AVANZARD*6 AVANZARI AVANZARD HACEFOTO" << success
        << "probe 5400 derecha \\sondafoto.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 1: pick-up")
        << 1 << "RECOGEOB"
        << "La misión no requiere recoger ningún objeto. La misión no se terminó con éxito."
        << "probe 600 derecha \\sondacoge.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    // The picture follows the facing, sondacogeg.bmp to the left and sondacoge.bmp to the right,
    // for pick-ups and drops alike. It is set even when the command then fails.
    QTest::newRow("mission 1: drop facing left")
        << 1 << "HACEGIRO SUELTAOB"
        << "No hay objeto que soltar. Fallo en la sonda. La misión no se terminó con éxito."
        << "probe 600 izquierda \\sondacogeg.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 1: program runs out")
        << 1 << "AVANZARD*3" << notCompleted
        << "probe 3000 derecha \\sonda1.bmp | Image3 6525 | Image5 4050 hidden | prueba 0";

    // Mission 2: the probe starts at 2200 facing right; small stone from 1400
    // facing left, then big stone from 5400 facing right.
    QTest::newRow("mission 2: runs into the small stone")
        << 2 << "AVANZARI*2" << crashRock
        << "probe 600 derecha \\sonda1.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 2: runs into the big stone")
        << 2 << "AVANZARD*5" << crashRock
        << "probe 6200 derecha \\sonda1.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 2: photograph at the start")
        << 2 << "HACEFOTO" << nearer
        << "probe 2200 derecha \\sondafoto.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    // One step left, 2200 - 800 = 1400, is the right place for the small stone, so the wrong
    // facing alone brings the ground message. At 2200 the same facing gave the message about
    // distance.
    QTest::newRow("mission 2: small stone without turning")
        << 2 << "AVANZARI HACEFOTO" << ground
        << "probe 1400 derecha \\sondafoto.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    // 2200 + 4 x 800 = 5400 facing right suits the big stone, but prueba is still 0, so the
    // missing first photograph is reported instead.
    QTest::newRow("mission 2: big stone first")
        << 2 << "AVANZARD*4 HACEFOTO" << "Se te olvido hacer una foto a la piedra pequeña"
        << "probe 5400 derecha \\sondafoto.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 2: big stone facing left")
        << 2 << "HACEGIRO AVANZARI HACEFOTO AVANZARD*5 HACEFOTO" << ground
        << "probe 5400 izquierda \\sondafotog.bmp | Image3 750 | Image5 4050 hidden | prueba 1";
    // The first photograph sets prueba to 1 and the second leaves it there, so repeating it costs
    // nothing. The winning photograph of the big stone does not raise prueba either.
    QTest::newRow("mission 2: small stone twice")
        << 2 << "AVANZARI HACEGIRO HACEFOTO HACEFOTO HACEGIRO AVANZARD*5 HACEFOTO" << success
        << "probe 5400 derecha \\sondafoto.bmp | Image3 750 | Image5 4050 hidden | prueba 1";
    QTest::newRow("mission 2: pick-up beside the stone")
        << 2 << "HACEGIRO AVANZARI RECOGEOB"
        << "La misión no requiere recoger ningún objeto. La misión no se terminó con éxito."
        << "probe 1400 izquierda \\sondacogeg.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 2: drop")
        << 2 << "SUELTAOB"
        << "No hay objeto que soltar. Fallo en la sonda. La misión no se terminó con éxito."
        << "probe 2200 derecha \\sondacoge.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 2: only the small stone")
        << 2 << "HACEGIRO AVANZARI HACEFOTO" << notCompleted
        << "probe 1400 izquierda \\sondafotog.bmp | Image3 750 | Image5 4050 hidden | prueba 1";

    // Mission 3: the probe starts at 4600 facing left; the stone lies at 750.
    const QString pickedUp = "AVANZARI*4 HACEFOTO RECOGEOB";
    // Four steps left from 4600 stop at 1400, beside the stone; the fifth, to 600, is the crash.
    QTest::newRow("mission 3: runs into the stone")
        << 3 << "AVANZARI*5" << crashRock
        << "probe 600 izquierda \\sonda1.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    // A photograph does not clear the way: at prueba 1 the stone still lies there and the step to
    // 600 crashes. The picture is still that of the photograph, since a step sets none.
    QTest::newRow("mission 3: runs into the stone after photographing it")
        << 3 << "AVANZARI*4 HACEFOTO AVANZARI" << crashRock
        << "probe 600 izquierda \\sondafotog.bmp | Image3 750 | Image5 4050 hidden | prueba 1";
    // pickedUp leaves the probe at 1400 with prueba 2, one for the photograph and one for the
    // pick-up. With the stone aboard the step to 600 is free, and the next one, to -200, loses the
    // probe.
    QTest::newRow("mission 3: lost carrying the stone")
        << 3 << pickedUp + " AVANZARI*2" << lost
        << "probe -200 hidden izquierda \\sondacogeg.bmp | Image3 750 hidden | Image5 4050 hidden "
           "| prueba 2";
    QTest::newRow("mission 3: runs into the capsule")
        << 3 << "AVANZARD*2" << crashCapsule
        << "probe 6200 izquierda \\sonda1.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 3: photograph at the start")
        << 3 << "HACEFOTO" << nearer
        << "probe 4600 izquierda \\sondafotog.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 3: photograph beside the stone facing right")
        << 3 << "HACEGIRO AVANZARI*4 HACEFOTO" << ground
        << "probe 1400 derecha \\sondafoto.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    // Place and facing are right, but prueba 0 means the photograph has not been taken, and that
    // is what gets reported.
    QTest::newRow("mission 3: pick-up without photograph")
        << 3 << "AVANZARI*4 RECOGEOB" << "No le hiciste la foto a la roca. La misión queda abortada"
        << "probe 1400 izquierda \\sondacogeg.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    QTest::newRow("mission 3: pick-up facing right")
        << 3 << "AVANZARI*4 HACEFOTO HACEGIRO RECOGEOB"
        << "No hay ningún objeto para recoger aquí. Quizás debas cambiar la posición de la sonda. "
           "Misión abortada"
        << "probe 1400 derecha \\sondacoge.bmp | Image3 750 | Image5 4050 hidden | prueba 1";
    // Place and facing still fit, yet at prueba 2 the stone is already aboard, so the message is
    // the same as for facing the wrong way.
    QTest::newRow("mission 3: second pick-up")
        << 3 << pickedUp + " RECOGEOB"
        << "No hay ningún objeto para recoger aquí. Quizás debas cambiar la posición de la sonda. "
           "Misión abortada"
        << "probe 1400 izquierda \\sondacogeg.bmp | Image3 750 hidden | Image5 4050 hidden | "
           "prueba 2";
    QTest::newRow("mission 3: drop before the pick-up")
        << 3 << "SUELTAOB" << "No hay objeto para soltar. Misión Abortada"
        << "probe 4600 izquierda \\sondacogeg.bmp | Image3 750 | Image5 4050 hidden | prueba 0";
    const QString wrongDrop = "Se soltó el objeto en una posición errónea. Misión Abortada";
    // A wrong drop puts Image3 down next to the probe and shows it again, 500 to its left when it
    // faces left and 800 to its right when it faces right. Here the probe stands at 1400 + 5 x 800
    // = 5400, so the stone lands at 5400 - 500 = 4900.
    QTest::newRow("mission 3: drop at the capsule facing left")
        << 3 << pickedUp + " AVANZARD*5 SUELTAOB" << wrongDrop
        << "probe 5400 izquierda \\sondacogeg.bmp | Image3 4900 | Image5 4050 hidden | prueba 2";
    // The facing is right but 1400 + 4 x 800 = 4600 is one step short of 5400, where the drop
    // wins. The stone lands at 4600 + 800 = 5400.
    QTest::newRow("mission 3: drop one step short facing right")
        << 3 << pickedUp + " HACEGIRO AVANZARD*4 SUELTAOB" << wrongDrop
        << "probe 4600 derecha \\sondacoge.bmp | Image3 5400 | Image5 4050 hidden | prueba 2";
    QTest::newRow("mission 3: drop beside the stone facing right")
        << 3 << pickedUp + " HACEGIRO SUELTAOB" << wrongDrop
        << "probe 1400 derecha \\sondacoge.bmp | Image3 2200 | Image5 4050 hidden | prueba 2";
    QTest::newRow("mission 3: drop beside the stone facing left")
        << 3 << pickedUp + " SUELTAOB" << wrongDrop
        << "probe 1400 izquierda \\sondacogeg.bmp | Image3 900 | Image5 4050 hidden | prueba 2";
    // A photograph at prueba 2 changes nothing and does not spoil the mission. The winning drop
    // does not place the stone: Image3 stays hidden at its old 750.
    QTest::newRow("mission 3: photograph after the pick-up")
        << 3 << pickedUp + " HACEFOTO HACEGIRO AVANZARD*5 SUELTAOB" << success
        << "probe 5400 derecha \\sondacoge.bmp | Image3 750 hidden | Image5 4050 hidden | prueba 2";
    QTest::newRow("mission 3: stops after the pick-up")
        << 3 << pickedUp << notCompleted
        << "probe 1400 izquierda \\sondacogeg.bmp | Image3 750 hidden | Image5 4050 hidden | "
           "prueba 2";

    // Mission 4: the probe starts at 5400 facing right; the first stone
    // (Image5) lies at 5000, the second (Image3) at 4150.
    const QString firstCarried = "HACEGIRO RECOGEOB";
    const QString firstDelivered = firstCarried + " HACEGIRO SUELTAOB";
    const QString secondCarried = firstDelivered + " HACEGIRO AVANZARI RECOGEOB";
    const QString wrongPlace = "La piedra se soltó en lugar incorrecto. Misión abortada";
    QTest::newRow("mission 4: runs into the capsule")
        << 4 << "AVANZARD" << crashCapsule
        << "probe 6200 derecha \\sonda1.bmp | Image3 4150 | Image5 5000 | prueba 0";
    // The first stone blocks the step to 4600 only while it lies there; once it is aboard the same
    // step succeeds, as the next row relies on.
    QTest::newRow("mission 4: runs into the first stone")
        << 4 << "AVANZARI" << crashRock
        << "probe 4600 derecha \\sonda1.bmp | Image3 4150 | Image5 5000 | prueba 0";
    // In this mission prueba is 1 with the first stone aboard, 2 once it is delivered and 3 with
    // the second aboard. At 4600, where the second stone is within reach, prueba 1 has its own
    // message; a repeated pick-up at 5400 gets the general one.
    QTest::newRow("mission 4: second pick-up while carrying")
        << 4 << firstCarried + " AVANZARI RECOGEOB"
        << "No se soltó la primera piedra. La sonda no puede llevar dos objetos"
        << "probe 4600 izquierda \\sondacogeg.bmp | Image3 4150 | Image5 5000 hidden | prueba 1";
    QTest::newRow("mission 4: runs into the second stone while carrying")
        << 4 << firstCarried + " AVANZARI*2" << "La ha chocado con la roca!!!"
        << "probe 3800 izquierda \\sondacogeg.bmp | Image3 4150 | Image5 5000 hidden | prueba 1";
    // 5400 - 2 x 800 = 3800 runs into the second stone with the first one aboard or delivered, and
    // with the probe facing either way. Taking the second stone is what clears the path.
    QTest::newRow("mission 4: runs into the second stone after delivering")
        << 4 << firstDelivered + " AVANZARI*2" << "La ha chocado con la roca!!!"
        << "probe 3800 derecha \\sondacoge.bmp | Image3 4150 | Image5 5000 hidden | prueba 2";
    // Both stones are out of the way, so nothing stops the probe before 4600 - 6 x 800 = -200.
    QTest::newRow("mission 4: lost carrying the second stone")
        << 4 << secondCarried + " AVANZARI*6" << lost
        << "probe -200 hidden izquierda \\sondacogeg.bmp | Image3 4150 hidden | Image5 5000 hidden "
           "| prueba 3";
    // Mission 4 refuses a photograph before it has any effect, so the picture is still sonda1.bmp
    // and not one of the photograph pictures.
    QTest::newRow("mission 4: photograph")
        << 4 << "HACEFOTO" << "En esta misión no es necesario hacer fotos. Misión abortada."
        << "probe 5400 derecha \\sonda1.bmp | Image3 4150 | Image5 5000 | prueba 0";
    QTest::newRow("mission 4: pick-up facing right")
        << 4 << "RECOGEOB" << "No se pudo recoger nada."
        << "probe 5400 derecha \\sondacoge.bmp | Image3 4150 | Image5 5000 | prueba 0";
    QTest::newRow("mission 4: pick-up twice at the start")
        << 4 << firstCarried + " RECOGEOB" << "No se pudo recoger nada."
        << "probe 5400 izquierda \\sondacogeg.bmp | Image3 4150 | Image5 5000 hidden | prueba 1";
    QTest::newRow("mission 4: pick-up again carrying the second stone")
        << 4 << secondCarried + " RECOGEOB" << "No se pudo recoger nada."
        << "probe 4600 izquierda \\sondacogeg.bmp | Image3 4150 hidden | Image5 5000 hidden | "
           "prueba 3";
    QTest::newRow("mission 4: drop at the start")
        << 4 << "SUELTAOB" << "No hay objeto que soltar."
        << "probe 5400 derecha \\sondacoge.bmp | Image3 4150 | Image5 5000 | prueba 0";
    // At prueba 2 the first stone is delivered and the second not yet taken, so the probe is as
    // empty-handed as at 0 and the message is the same.
    QTest::newRow("mission 4: drop after delivering")
        << 4 << firstDelivered + " SUELTAOB" << "No hay objeto que soltar."
        << "probe 5400 derecha \\sondacoge.bmp | Image3 4150 | Image5 5000 hidden | prueba 2";
    // The distances differ from mission 3: 100 to the left, here 5400 - 100 = 5300, and 900 to the
    // right, in the next row 4600 + 900 = 5500. The stone that is placed is the one aboard, Image5
    // at prueba 1 and Image3 at prueba 3.
    QTest::newRow("mission 4: first stone dropped facing left")
        << 4 << firstCarried + " SUELTAOB" << wrongPlace
        << "probe 5400 izquierda \\sondacogeg.bmp | Image3 4150 | Image5 5300 | prueba 1";
    QTest::newRow("mission 4: second stone dropped short facing right")
        << 4 << secondCarried + " HACEGIRO SUELTAOB" << wrongPlace
        << "probe 4600 derecha \\sondacoge.bmp | Image3 5500 | Image5 5000 hidden | prueba 3";
    QTest::newRow("mission 4: second stone dropped at the capsule facing left")
        << 4 << secondCarried + " AVANZARD SUELTAOB" << wrongPlace
        << "probe 5400 izquierda \\sondacogeg.bmp | Image3 5300 | Image5 5000 hidden | prueba 3";
    // Turns and steps may be swapped, because only place and facing at the pick-up or drop count.
    // After the first delivery the probe steps to 4600 facing right, turns left, picks up, steps
    // back to 5400 facing left, then turns right and drops. The winning drop leaves prueba at 3.
    QTest::newRow("mission 4: steps right facing left then turns")
        << 4 << "HACEGIRO RECOGEOB HACEGIRO SUELTAOB AVANZARI HACEGIRO RECOGEOB AVANZARD "
                "HACEGIRO SUELTAOB"
        << success
        << "probe 5400 derecha \\sondacoge.bmp | Image3 4150 hidden | Image5 5000 hidden | prueba 3";
    // Delivering the first stone is a stage and not a win, so the run is reported as not completed
    // when the text ends.
    QTest::newRow("mission 4: only the first stone")
        << 4 << firstDelivered << notCompleted
        << "probe 5400 derecha \\sondacoge.bmp | Image3 4150 | Image5 5000 hidden | prueba 2";

    // Mission 5: the probe starts at 2200 facing left; the small stone lies
    // at 4900 and is picked up at 3800; the big stone is photographed from 5400.
    const QString carrying = "HACEGIRO AVANZARD*2 RECOGEOB";
    const QString atBigStone = carrying + " AVANZARD*2";
    // The second step stops at 3800, where the stone can be picked up; the third, to 4600, runs
    // into it because it is still there.
    QTest::newRow("mission 5: runs into the small stone")
        << 5 << "AVANZARD*3" << crashRock
        << "probe 4600 izquierda \\sonda1.bmp | Image3 4900 | Image5 5000 hidden | prueba 0";
    // Carrying the small stone frees the way past 4600, but the big stone still blocks 6200.
    QTest::newRow("mission 5: runs into the big stone")
        << 5 << atBigStone + " AVANZARD" << crashRock
        << "probe 6200 derecha \\sondacoge.bmp | Image3 4900 hidden | Image5 5000 hidden | prueba 1";
    QTest::newRow("mission 5: lost")
        << 5 << "AVANZARI*3" << lost
        << "probe -200 hidden izquierda \\sonda1.bmp | Image3 4900 | Image5 5000 hidden | prueba 0";
    QTest::newRow("mission 5: pick-up facing left")
        << 5 << "AVANZARD*2 RECOGEOB" << "No se pudo recoger ningún objeto. Misión abortada"
        << "probe 3800 izquierda \\sondacogeg.bmp | Image3 4900 | Image5 5000 hidden | prueba 0";
    // At prueba 1 the small stone is already aboard, which gives the same message as trying to
    // pick it up while facing left.
    QTest::newRow("mission 5: pick-up twice")
        << 5 << carrying + " RECOGEOB" << "No se pudo recoger ningún objeto. Misión abortada"
        << "probe 3800 derecha \\sondacoge.bmp | Image3 4900 hidden | Image5 5000 hidden | prueba 1";
    // The pick-up makes prueba 1 and the photograph makes it 2, where another pick-up has a
    // message of its own. The last HACEFOTO is never reached: had it run, the picture would be
    // sondafoto.bmp and prueba would be 3.
    QTest::newRow("mission 5: pick-up after a photograph")
        << 5 << atBigStone + " HACEFOTO RECOGEOB HACEFOTO"
        << "No se pueden recoger más objetos. Misión abortada"
        << "probe 5400 derecha \\sondacoge.bmp | Image3 4900 hidden | Image5 5000 hidden | prueba 2";
    QTest::newRow("mission 5: photograph facing left")
        << 5 << atBigStone + " HACEGIRO HACEFOTO" << "La foto no se hizo correctamente. Misión abortada"
        << "probe 5400 izquierda \\sondafotog.bmp | Image3 4900 hidden | Image5 5000 hidden | "
           "prueba 1";
    QTest::newRow("mission 5: photograph too far")
        << 5 << carrying + " HACEFOTO" << "La foto no se hizo correctamente. Misión abortada"
        << "probe 3800 derecha \\sondafoto.bmp | Image3 4900 hidden | Image5 5000 hidden | prueba 1";
    // prueba is 1 after the pick-up and 2, 3 and 4 after the photographs. The fourth photograph
    // leaves it at 4, so a surplus one does not spoil the mission.
    QTest::newRow("mission 5: four photographs")
        << 5 << atBigStone + " HACEFOTO*4 SUELTAOB" << success
        << "probe 5400 derecha \\sondacoge.bmp | Image3 4900 hidden | Image5 5000 hidden | prueba 4";
    // With prueba at 4 the winning drop is not tied to 5400 or to facing right: here the probe
    // stands at 5400 - 2 x 800 = 3800 and faces left.
    QTest::newRow("mission 5: drop after walking back")
        << 5 << atBigStone + " HACEFOTO*3 AVANZARI*2 HACEGIRO SUELTAOB" << success
        << "probe 3800 izquierda \\sondacogeg.bmp | Image3 4900 hidden | Image5 5000 hidden | "
           "prueba 4";
    // prueba 3 means the pick-up and two photographs, one too few. The stone lands at 5400 + 900 =
    // 6300, and in the next row at 5400 - 100 = 5300, the same distances as in mission 4.
    QTest::newRow("mission 5: early drop facing right")
        << 5 << atBigStone + " HACEFOTO*2 SUELTAOB"
        << "No se debe soltar la piedra hasta hacer las tres fotos"
        << "probe 5400 derecha \\sondacoge.bmp | Image3 6300 | Image5 5000 hidden | prueba 3";
    QTest::newRow("mission 5: early drop facing left")
        << 5 << atBigStone + " HACEFOTO HACEGIRO SUELTAOB"
        << "No se debe soltar la piedra hasta hacer las tres fotos"
        << "probe 5400 izquierda \\sondacogeg.bmp | Image3 5300 | Image5 5000 hidden | prueba 2";
    QTest::newRow("mission 5: drop before the pick-up")
        << 5 << "SUELTAOB" << "No hay nada que soltar"
        << "probe 2200 izquierda \\sondacogeg.bmp | Image3 4900 | Image5 5000 hidden | prueba 0";
    // Even prueba 4 does not win by itself; the stone has to be dropped before the text ends.
    QTest::newRow("mission 5: three photographs and no drop")
        << 5 << atBigStone + " HACEFOTO*3" << notCompleted
        << "probe 5400 derecha \\sondafoto.bmp | Image3 4900 hidden | Image5 5000 hidden | prueba 4";
}

void MissionsTest::reportsEachOutcome()
{
    QFETCH(int, mission);
    QFETCH(QString, program);
    QFETCH(QString, message);
    QFETCH(QString, scene);

    Playthrough game;
    game.reach(mission);
    game.run(lines(program));

    // Exactly one report: the failure with its message, or the success.
    QStringList reports;
    // as_const keeps the loop over this non-const list from detaching, that is, from copying
    // shared data.
    for (const QString &entry : std::as_const(game.recorder.log)) {
        if (entry.startsWith("message ") || entry.startsWith("success "))
            reports << entry;
    }
    QCOMPARE(reports.size(), 1);
    if (message == success)
        QVERIFY2(reports.first().startsWith("success "), qPrintable(reports.first()));
    else
        QCOMPARE(reports.first(), "message " + message);
    // The scene has to be the one taken at the report, because by the time run returns the reset
    // or the setup of the next mission has already moved things.
    QCOMPARE(game.recorder.scenesAtReport, QStringList{scene});
}

void MissionsTest::effectsComeInOrder_data()
{
    QTest::addColumn<int>("mission");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("effects");

    QTest::newRow("mission 1: a move, its progress window, then the step")
        << 1 << "AVANZARD"
        << QStringList{"progress Avanzando a la Derecha...", "Image2 left 1400"};
    // The progress window comes while the probe is still at 600. Only then is it moved to -200 and
    // hidden, so the message finds it gone.
    QTest::newRow("mission 1: lost, its progress window, step, hidden, message")
        << 1 << "AVANZARI"
        << QStringList{"progress Avanzando a la Izquierda...", "Image2 left -200", "Image2 hidden",
                       "message " + lost};
    // A turn works the other way round from a step: the picture changes before the progress
    // window, so the window already shows the new facing.
    QTest::newRow("mission 1: two turns, each its picture, then its progress window")
        << 1 << "HACEGIRO HACEGIRO"
        << QStringList{"picture \\sonda3g.bmp", "progress Girando 180 grados...",
                       "picture \\sonda1.bmp", "progress Girando 180 grados..."};
    QTest::newRow("mission 1: a step right while facing left still goes right")
        << 1 << "HACEGIRO AVANZARD"
        << QStringList{"picture \\sonda3g.bmp", "progress Girando 180 grados...",
                       "progress Avanzando a la Derecha...", "Image2 left 1400"};
    QTest::newRow("mission 1: a photograph, its picture, progress window, message")
        << 1 << "HACEFOTO"
        << QStringList{"picture \\sondafoto.bmp", "progress Haciendo foto del objeto...",
                       "message " + nearer};
    QTest::newRow("mission 4: a photograph shows only the message")
        << 4 << "HACEFOTO"
        << QStringList{"message En esta misión no es necesario hacer fotos. Misión abortada."};
    QTest::newRow("mission 4: a pick-up hides the stone after the progress window")
        << 4 << "HACEGIRO RECOGEOB"
        << QStringList{"picture \\sonda3g.bmp", "progress Girando 180 grados...",
                       "picture \\sondacogeg.bmp", "progress Recogiendo Objeto...",
                       "Image5 hidden"};
    // The stone is moved while hidden and shown afterwards, so it appears at 5400 - 100 = 5300 and
    // never at its old 5000. The drop sets sondacogeg.bmp again although the pick-up had already
    // set it.
    QTest::newRow("mission 4: a wrong drop places the stone, shows it, then the message")
        << 4 << "HACEGIRO RECOGEOB SUELTAOB"
        << QStringList{"picture \\sonda3g.bmp", "progress Girando 180 grados...",
                       "picture \\sondacogeg.bmp", "progress Recogiendo Objeto...",
                       "Image5 hidden", "picture \\sondacogeg.bmp", "progress Soltando Objeto...",
                       "Image5 left 5300", "Image5 shown",
                       "message La piedra se soltó en lugar incorrecto. Misión abortada"};
}

void MissionsTest::effectsComeInOrder()
{
    QFETCH(int, mission);
    QFETCH(QString, program);
    QFETCH(QStringList, effects);

    Playthrough game;
    game.reach(mission);
    game.run(lines(program));

    // The run's own effects lie between the timer stopping and the report or reset.
    QStringList log = game.recorder.log;
    // The log is copied first, so taking an entry off it leaves the recorder as it was.
    QCOMPARE(log.takeFirst(), "timer off");
    // Only as many entries as the row lists are compared, so whatever follows them, such as the
    // final message and the reset, is left open. A log that is too short fails, because mid
    // returns just what is there.
    QCOMPARE(log.mid(0, effects.size()), effects);
}

void MissionsTest::unknownWordDoesNothing()
{
    Playthrough game;
    // One game climbs through all five missions. reach also empties the log, so the check at the
    // end of each pass sees nothing but the two direct calls.
    for (int mission = 1; mission <= 5; ++mission) {
        game.reach(mission);
        // Comprueba matches capitals only. A program typed in small letters still works because
        // its letters are raised before the command gets here.
        QCOMPARE(game.vorun.Comprueba("avanzard", qint16(mission)), qint16(pendiente));
        QCOMPARE(game.vorun.Comprueba("", qint16(mission)), qint16(pendiente));
        QVERIFY(game.recorder.log.isEmpty());
    }
}

QTEST_GUILESS_MAIN(MissionsTest)
#include "tst_missions.moc"
