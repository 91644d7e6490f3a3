#include "game/core/vorun.h"
#include "tests/support/recorder.h"
#include "tests/support/windowtesting.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/twips.h"
#include "windows/frmsalir.h"

#include <QApplication>
#include <QTest>

// The exit confirmation: the answer it stores, and the colours that follow the mouse.
class FrmSalirTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // "SI" and "NO" store their answer and close it, the close box closes it
    // storing nothing, and nothing else closes it.
    void answers_data();
    void answers();
    // The answers' colours after a path of the pointer across the window.
    void colours_data();
    void colours();
    // Where it opens and what it shows.
    void layout();
};

namespace {

// A system colour of highlighted text that no handler ever sets, so the tests
// can tell it from white.
const QColor highlighted(12, 34, 56);
const QColor red = fromBgr(0x000000FF);
const QColor white = fromBgr(0x00FFFFFF);

// Points of the window, in pixels.
QPoint pointOf(const QString &name)
{
    if (name == "SI")
        return {33, 260};
    if (name == "NO")
        return {273, 260};
    if (name == "question")
        return {158, 38};
    if (name == "picture")
        return {150, 150};
    if (name == "picture by SI")
        return {66, 260};
    return {};
}

} // namespace

void FrmSalirTest::initTestCase()
{
    fonts::install();
    QPalette system = QApplication::palette();
    system.setColor(QPalette::HighlightedText, highlighted);
    QApplication::setPalette(system);
}

void FrmSalirTest::answers_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("click");   // a point of the window, or "close box"
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("closes");

    QTest::newRow("SI stores si") << "no" << "SI" << "si" << true;
    QTest::newRow("NO stores no") << "no" << "NO" << "no" << true;
    QTest::newRow("NO after an earlier si") << "si" << "NO" << "no" << true;
    QTest::newRow("close box stores nothing") << "no" << "close box" << "no" << true;
    QTest::newRow("close box leaves even si") << "si" << "close box" << "si" << true;
    QTest::newRow("the question does nothing") << "no" << "question" << "no" << false;
    QTest::newRow("the picture does nothing") << "no" << "picture" << "no" << false;
    QTest::newRow("beside SI does nothing") << "no" << "picture by SI" << "no" << false;
    QTest::newRow("keys give no answer") << "no" << "keys" << "no" << false;
}

void FrmSalirTest::answers()
{
    QFETCH(QString, before);
    QFETCH(QString, click);
    QFETCH(QString, after);
    QFETCH(bool, closes);

    Recorder windows;
    Vorun vorun(windows);
    vorun.salida = before;
    frmSalir window(vorun);

    const bool closed = closedBy(window, [&] {
        if (click == "close box") {
            window.close();
        } else if (click == "keys") {
            for (Qt::Key key : {Qt::Key_S, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
                QTest::keyClick(window.windowHandle(), key);
        } else {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, pointOf(click));
        }
    });

    QCOMPARE(closed, closes);
    QCOMPARE(vorun.salida, after);
}

void FrmSalirTest::colours_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QColor>("si");
    QTest::addColumn<QColor>("no");

    QTest::newRow("no move: the system colour")
        << QStringList() << highlighted << highlighted;
    QTest::newRow("over SI: SI red") << QStringList{"SI"} << red << highlighted;
    QTest::newRow("over NO: NO red") << QStringList{"NO"} << highlighted << red;
    QTest::newRow("over the picture: both white")
        << QStringList{"picture"} << white << white;
    QTest::newRow("SI, then the picture: both white")
        << QStringList{"SI", "picture"} << white << white;
    QTest::newRow("SI, then the question: SI stays red")
        << QStringList{"SI", "question"} << red << highlighted;
    QTest::newRow("over the question: no change")
        << QStringList{"question"} << highlighted << highlighted;
    QTest::newRow("SI, then NO: both red") << QStringList{"SI", "NO"} << red << red;
    QTest::newRow("picture, then NO: SI white, NO red")
        << QStringList{"picture", "NO"} << white << red;
}

void FrmSalirTest::colours()
{
    QFETCH(QStringList, path);
    QFETCH(QColor, si);
    QFETCH(QColor, no);

    Recorder windows;
    Vorun vorun(windows);
    frmSalir window(vorun);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const QString &point : path)
        QTest::mouseMove(window.windowHandle(), pointOf(point));

    QCOMPARE(window.Label2->textColour(), si);
    QCOMPARE(window.Label3->textColour(), no);
    QCOMPARE(window.Label1->textColour(), highlighted);
    QCOMPARE(vorun.salida, QString());
}

void FrmSalirTest::layout()
{
    Recorder windows;
    Vorun vorun(windows);
    frmSalir window(vorun);
    QRect place;
    closedBy(window, [&] {
        place = window.geometry();
        window.close();
    });

    QCOMPARE(window.windowTitle(), QStringLiteral("Salir"));
    QCOMPARE(place, twips::rect(3900, 2700, 4635, 4290));
    QCOMPARE(window.Label3->text(), QStringLiteral("NO"));
    QCOMPARE(window.Label2->text(), QStringLiteral("SI"));
    QCOMPARE(window.Label1->text(), QStringLiteral("¿Seguro que deseas abandonar el juego?"));
    QCOMPARE(window.Label2->geometry(), twips::rect(75, 3675, 840, 465));
    QCOMPARE(window.Label3->geometry(), twips::rect(3675, 3675, 840, 465));
    // The picture is wider than the window, which cuts its right edge off.
    QCOMPARE(window.Image1->geometry(), twips::rect(0, 0, 4665, 4290));
    QVERIFY(window.Image1->hasScaledContents());
    for (Label *label : {window.Label1, window.Label2, window.Label3}) {
        QVERIFY2(textFits(label), qPrintable(label->text()));
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(fontDescription(label->font()),
                 fontDescription(fonts::gameFont("Impact", 14.25, fonts::Italic)));
    }
}

QTEST_MAIN(FrmSalirTest)
#include "tst_frmsalir.moc"
