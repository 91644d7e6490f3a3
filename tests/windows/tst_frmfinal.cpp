#include "assets/artwork.h"
#include "tests/support/windowtesting.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/pictureboxview.h"
#include "widgets/picturefiles.h"
#include "widgets/twips.h"
#include "windows/frmfinal.h"

#include <QTest>

// The finale: the probe's walk tick by tick, what ends it, and how it is drawn.
class FrmFinalTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fonts::install(); }

    // Where the probe stands, which way it walks and which frame it shows
    // after a number of ticks, around both turns.
    void walk_data();
    void walk();
    // Only a click on the probe and the close box end it.
    void closing_data();
    void closing();
    // Every showing starts from the first state, with the timer running only while shown.
    void startsAfresh();
    // The landscape at its own size from the top-left corner, cut off at the edges.
    void background();
    // The texts in white and whole, the hand pointer over the probe.
    void layout();
};

void FrmFinalTest::walk_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<float>("left");      // the probe's left edge, in twips
    QTest::addColumn<int>("posicion");    // where the next tick places it
    QTest::addColumn<QString>("sentido");
    QTest::addColumn<int>("fotograma");
    QTest::addColumn<QString>("file");    // "" for the stored picture

    QTest::newRow("before the first tick, at its stored place")
        << 0 << 150.0f << 400 << "derecha" << 0 << "";
    QTest::newRow("tick 1: at 400 with frame 1")
        << 1 << 400.0f << 500 << "derecha" << 1 << "\\sonda1.bmp";
    QTest::newRow("tick 4: frame 4 shows picture 2, counter back to 0")
        << 4 << 700.0f << 800 << "derecha" << 0 << "\\sonda2.bmp";
    QTest::newRow("tick 50: one step short of the right turn")
        << 50 << 5300.0f << 5400 << "derecha" << 2 << "\\sonda2.bmp";
    QTest::newRow("tick 51: at 5400, turned left, frame 3 from the left column")
        << 51 << 5400.0f << 5300 << "izquierda" << 3 << "\\sonda3g.bmp";
    QTest::newRow("tick 52: walking back")
        << 52 << 5300.0f << 5200 << "izquierda" << 0 << "\\sonda2g.bmp";
    QTest::newRow("tick 100: one step short of the left turn")
        << 100 << 500.0f << 400 << "izquierda" << 0 << "\\sonda2g.bmp";
    QTest::newRow("tick 101: at 400, turned right, frame 1")
        << 101 << 400.0f << 500 << "derecha" << 1 << "\\sonda1.bmp";
    QTest::newRow("tick 102: walking right again")
        << 102 << 500.0f << 600 << "derecha" << 2 << "\\sonda2.bmp";
    QTest::newRow("tick 151: the second right turn")
        << 151 << 5400.0f << 5300 << "izquierda" << 3 << "\\sonda3g.bmp";
}

void FrmFinalTest::walk()
{
    QFETCH(int, ticks);
    QFETCH(float, left);
    QFETCH(int, posicion);
    QFETCH(QString, sentido);
    QFETCH(int, fotograma);
    QFETCH(QString, file);

    frmfinal window;
    for (int tick = 0; tick < ticks; ++tick) {
        window.Timer1_Timer();
        // The probe never leaves 400 to 5400 once it walks.
        QVERIFY(window.probe.left() >= 400 && window.probe.left() <= 5400);
    }

    QCOMPARE(window.probe.left(), left);
    QCOMPARE(window.probe.top(), 4725.0f);
    QCOMPARE(int(window.posicion), posicion);
    QCOMPARE(window.sentido, sentido);
    QCOMPARE(int(window.fotograma), fotograma);
    QCOMPARE(window.probe.pictureFile(), file);
    if (file.isEmpty())
        QCOMPARE(window.probe.picture(), artwork::probe());
    else
        QCOMPARE(window.probe.picture(), picturefiles::readOrQuit(file));
    // The view on screen follows its box.
    QCOMPARE(window.Image2->geometry(), twips::rect(left, 4725, 975, 975));
}

void FrmFinalTest::closing_data()
{
    QTest::addColumn<int>("ticks");      // ticks before the click
    QTest::addColumn<QPoint>("where");   // in pixels within the window; none: the close box
    QTest::addColumn<bool>("closes");

    QTest::newRow("click on the probe at its stored place") << 0 << QPoint(45, 347) << true;
    QTest::newRow("click on the probe at the right turn") << 51 << QPoint(392, 347) << true;
    QTest::newRow("click where the probe stood before it walked")
        << 51 << QPoint(45, 347) << false;
    QTest::newRow("close box") << 0 << QPoint() << true;
    QTest::newRow("click on the title") << 0 << QPoint(213, 43) << false;
    QTest::newRow("click on the message") << 0 << QPoint(213, 100) << false;
    QTest::newRow("click on the background") << 0 << QPoint(300, 250) << false;
    QTest::newRow("click on the ground under the probe") << 0 << QPoint(45, 400) << false;
}

void FrmFinalTest::closing()
{
    QFETCH(int, ticks);
    QFETCH(QPoint, where);
    QFETCH(bool, closes);

    frmfinal window;
    const bool closed = closedBy(window, [&] {
        window.Timer1.stop();
        for (int tick = 0; tick < ticks; ++tick)
            window.Timer1_Timer();
        if (where.isNull())
            window.close();
        else
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, where);
    });

    QCOMPARE(closed, closes);
}

void FrmFinalTest::startsAfresh()
{
    frmfinal window;
    for (int tick = 0; tick < 57; ++tick)
        window.Timer1_Timer();
    QVERIFY(!window.Timer1.isActive());

    struct State
    {
        QRect place;
        float left = 0;
        qint16 posicion = 0;
        QString sentido;
        qint16 fotograma = -1;
        QString file = "none";
        bool timing = false;
    };
    const auto shown = [&window] {
        State state;
        closedBy(window, [&] {
            state = State{window.geometry(), window.probe.left(), window.posicion, window.sentido,
                          window.fotograma, window.probe.pictureFile(),
                          window.Timer1.isActive()};
            window.close();
        });
        return state;
    };

    for (int showing = 1; showing <= 2; ++showing) {
        const State state = shown();
        QCOMPARE(state.place, twips::rect(2760, 1515, 6405, 6285));
        QCOMPARE(state.left, 150.0f);
        QCOMPARE(state.posicion, qint16(400));
        QCOMPARE(state.sentido, QStringLiteral("derecha"));
        QCOMPARE(state.fotograma, qint16(0));
        QCOMPARE(state.file, QString());
        QVERIFY(state.timing);
        QCOMPARE(window.Timer1.interval(), 100);
        QVERIFY(!window.Timer1.isActive());
        window.Timer1_Timer();
    }
}

void FrmFinalTest::background()
{
    frmfinal window;
    window.resize(twips::rect(0, 0, 6405, 6285).size());
    const QImage shown = window.grab().toImage();
    const QImage picture = artwork::finaleBackground();
    QCOMPARE(shown.size(), QSize(427, 419));

    // Points clear of the texts and the probe, near every edge and on the black line.
    const QList<QPoint> points = {{0, 0},     {426, 0},   {200, 20},  {300, 200}, {426, 300},
                                  {150, 381}, {150, 382}, {150, 383}, {420, 383}, {150, 384},
                                  {0, 418},   {426, 418}};
    for (const QPoint &point : points)
        QCOMPARE(QColor(shown.pixel(point)), QColor(picture.pixel(point)));
    QCOMPARE(QColor(shown.pixel(300, 382)), QColor(Qt::black));
    QVERIFY(QColor(shown.pixel(300, 381)) != QColor(Qt::black));
}

void FrmFinalTest::layout()
{
    frmfinal window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Bien Hecho!"));
    QCOMPARE(window.Label1->text(), QStringLiteral("Bien Hecho!!!"));
    QCOMPARE(window.Label2->text(),
             QStringLiteral("Todas las misiones fueron terminadas con éxito. Eres un gran "
                            "programador!!!"));
    for (Label *label : {window.Label1, window.Label2}) {
        QCOMPARE(label->textColour(), QColor(Qt::white));
        QVERIFY(!label->autoFillBackground());
        QVERIFY2(textFits(label), qPrintable(label->text()));
    }

    const QCursor hand = window.Image2->cursor();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.hotSpot(), QPoint(12, 1));
    QCOMPARE(hand.pixmap().size(), QSize(32, 32));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(FrmFinalTest)
#include "tst_frmfinal.moc"
