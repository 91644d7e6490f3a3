/*
 * Checks the mission briefing window: the texts it takes from the current mission number, the
 * actions that close it, and its layout. Each test builds a Recorder, a Vorun on top of it and
 * then the window, setting the mission number before the window is constructed. The Recorder's log
 * shows whether building the window made the game call out, and the mission number is read again
 * after closing to show that it was left alone.
 */
#include "game/core/vorun.h"
#include "tests/support/recorder.h"
#include "tests/support/windowtesting.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"
#include "windows/frmmision.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// The mission briefing: the current mission's title and goal, and how it closes.
class FrmMisionTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the text measurements in briefing() are made with the
    // installed fonts.
    void initTestCase() { fonts::install(); }

    // Each mission's caption, title and objective, whole within the bordered box.
    void briefing_data();
    void briefing();
    // "ACEPTAR", the keys that press it and the close box close it; Escape does not.
    void closing_data();
    void closing();
    // Where it opens, its colour, the button's focus.
    void layout();
};

void FrmMisionTest::briefing_data()
{
    QTest::addColumn<int>("mision");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("objective");

    // The title is expected twice, as window caption and as heading. Texts are compared exactly,
    // including the blank that ends the objectives of missions 1 to 3, so a change of wording in
    // the game has to be repeated here.
    QTest::newRow("mission 1: photographs of the stone")
        << 1 << QStringLiteral("MISIÓN Nº1")
        << QStringLiteral("El objetivo es hacer que la sonda tome fotos de la piedra. Para ello "
                          "acerca la sonda unos seis metros y luego activa la cámara. ");
    QTest::newRow("mission 2: small stone, then big stone")
        << 2 << QStringLiteral("MISIÓN Nº2")
        << QStringLiteral("El objetivo es hacer una foto de la piedra pequeña y luego una foto de "
                          "la piedra grande. En este orden. ");
    QTest::newRow("mission 3: the stone into the capsule")
        << 3 << QStringLiteral("MISIÓN Nº3")
        << QStringLiteral("El objetivo es hacer una foto de la piedra pequeña. A continuación "
                          "recogerla con el brazo mecánico y por último soltar la piedra en la "
                          "cápsula de la derecha. ");
    QTest::newRow("mission 4: two stones, no trailing blank")
        << 4 << QStringLiteral("MISIÓN Nº4")
        << QStringLiteral("El objetivo de esta misión es recoger las dos piedras pequeñas y "
                          "depositarlas en la capsula. Debes hacerlo en orden. Ten en cuenta que "
                          "la sonda solo puede llevar un objeto a la vez. Procura no soltar "
                          "ninguna piedra fuera de la capsula o la misión terminará.");
    QTest::newRow("mission 5: three photographs, no trailing blank")
        << 5 << QStringLiteral("MISIÓN Nº5")
        << QStringLiteral("El objetivo de esta misión es hacer tres fotos a la piedra grande. "
                          "Cuidado con la piedra pequeña, puedes chocar con ella. Para evitarlo "
                          "recogela del suelo. Sueltala una vez que hayas realizado las fotos.");
}

void FrmMisionTest::briefing()
{
    QFETCH(int, mision);
    QFETCH(QString, title);
    QFETCH(QString, objective);

    // Locals are destroyed in reverse order, so the window goes before the Vorun it was built
    // from, and the Vorun before its Recorder. Keep this order of declaration.
    Recorder windows;
    Vorun vorun(windows);
    // Must come before the window is built: the window is never shown in this test, so its texts
    // have to be in place once the constructor returns. The cast narrows the table's int to the
    // 16-bit type of the field.
    vorun.mision = qint16(mision);
    frmmision window(vorun);

    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.Label1->text(), title);
    QCOMPARE(window.Label2->text(), objective);
    // The objectives are far longer than one line, so without wrapping they could not show whole
    // in the box.
    QVERIFY(window.Label2->wordWrap());
    QVERIFY(textFits(window.Label1));
    QVERIFY(textFits(window.Label2));
    QVERIFY(windows.log.isEmpty());  // it only reads the mission number
}

enum class Closing { Button, SpaceOnButton, EnterOnButton, CloseBox, Escape };
// Makes the enum known to Qt's meta-type system, which the test table uses to store and fetch its
// values. It has to stand after the enum, at global scope, and before the first
// addColumn<Closing>.
Q_DECLARE_METATYPE(Closing)

void FrmMisionTest::closing_data()
{
    QTest::addColumn<Closing>("how");
    QTest::addColumn<bool>("closes");

    QTest::newRow("click on ACEPTAR") << Closing::Button << true;
    QTest::newRow("space on the focused ACEPTAR") << Closing::SpaceOnButton << true;
    // Has its own row because QPushButton treats Return apart from Space, by way of its default
    // and auto-default settings. A change to those could break this row alone.
    QTest::newRow("enter on the focused ACEPTAR") << Closing::EnterOnButton << true;
    QTest::newRow("close box") << Closing::CloseBox << true;
    // QDialog rejects itself on Escape by default, so a window based on it has to suppress that
    // for this row to pass.
    QTest::newRow("escape does not close") << Closing::Escape << false;
}

void FrmMisionTest::closing()
{
    QFETCH(Closing, how);
    QFETCH(bool, closes);

    Recorder windows;
    Vorun vorun(windows);
    vorun.mision = 3;
    frmmision window(vorun);

    const bool closed = closedBy(window, [&] {
        switch (how) {
        case Closing::Button:
            QTest::mouseClick(window.Command1, Qt::LeftButton);
            break;
        case Closing::SpaceOnButton:
            // Sent to the window, not to Command1, so the key reaches the button only if it holds
            // the focus. The Return and Escape cases go the same way.
            QTest::keyClick(window.windowHandle(), Qt::Key_Space);
            break;
        case Closing::EnterOnButton:
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
            break;
        case Closing::CloseBox:
            window.close();
            break;
        case Closing::Escape:
            QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
            break;
        }
    });

    QCOMPARE(closed, closes);
    // Checked for every row, so no way of closing, nor the ignored Escape, may change the current
    // mission. QCOMPARE wants both sides of one type, hence qint16.
    QCOMPARE(vorun.mision, qint16(3));
}

void FrmMisionTest::layout()
{
    Recorder windows;
    Vorun vorun(windows);
    vorun.mision = 1;
    frmmision window(vorun);

    QRect place;
    QWidget *focus = nullptr;
    // Takes the position and focus while the window is up; the comparisons wait until it has
    // closed.
    closedBy(window, [&] {
        place = window.geometry();
        focus = window.focusWidget();
        window.close();
    });

    // In pixels, a client area of 390 by 296 at 63, 180.
    QCOMPARE(place, twips::rect(945, 2700, 5850, 4440));
    QCOMPARE(focus, window.Command1);
    QCOMPARE(window.palette().color(QPalette::Window), fromBgr(0x0080C0FF));
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.Label2->frameShape(), QFrame::Box);
    QCOMPARE(window.Command1->text(), QStringLiteral("ACEPTAR"));
    QCOMPARE(window.Command1->geometry(), twips::rect(1350, 3825, 2940, 390));
    // The mask keeps both button flags, so the check fails if either one is set.
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

// Q_OBJECT in a .cpp needs its moc output included after the class, as done below.
QTEST_MAIN(FrmMisionTest)
#include "tst_frmmision.moc"
