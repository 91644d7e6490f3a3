// The game's pictures as the build renders them: sizes and formats, the
// picture files beside the program and the pictures compiled in, the
// left-facing probe, the walking cycle, the finale's line and sky, plain ground
// under the windows' texts, the hand cursor, and sprites that blend into the
// landscape.

#include "assets/artwork.h"
#include "tests/support/gamepictures.h"
#include "widgets/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// renderpictures run on the picture sources, writing into files and pixels.
int renderPictures(const QString &files, const QString &pixels)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(RENDERPICTURES, {PICTURE_SOURCES, files, pixels});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

// Where the main window stretches the landscape, where the finale shows its
// background unstretched (one pixel to 15 twips), and where the exit window
// stretches its picture, in twips.
const QRectF mainLandscapeBox(240, 525, 7305, 7230);
const QRectF finaleBackgroundBox(0, 0, 702 * 15, 449 * 15);
const QRectF exitPictureBox(0, 0, 4665, 4290);

// The colour of picture where the point at (twips) falls, picture stretched
// over box.
QRgb colourAt(const QImage &picture, const QRectF &box, QPointF at)
{
    const int x = qBound(0, int((at.x() - box.left()) / box.width() * picture.width()),
                         picture.width() - 1);
    const int y = qBound(0, int((at.y() - box.top()) / box.height() * picture.height()),
                         picture.height() - 1);
    return picture.pixel(x, y) & 0xFFFFFF;
}

// The pixels of picture, stretched over box, that lie under label (twips),
// with one more on every side: smoothing the stretch blends those into the
// label's edge.
QRect pixelsUnder(const QImage &picture, const QRectF &box, const QRectF &label)
{
    const double across = picture.width() / box.width(), down = picture.height() / box.height();
    const QRect under(QPoint(int(std::floor((label.left() - box.left()) * across)) - 1,
                             int(std::floor((label.top() - box.top()) * down)) - 1),
                      QPoint(int(std::ceil((label.right() - box.left()) * across)),
                             int(std::ceil((label.bottom() - box.top()) * down))));
    return under & picture.rect();
}

// Border pixels of sprite, stretched over spriteBox, whose colour is not the
// backdrop's behind them, nor the colour slack twips above or below.
// Stretching rounds to whole screen pixels, so by default a pixel may match
// the backdrop one screen pixel (15 twips) away.
QList<QPoint> bordersNotBlending(const QImage &backdrop, const QRectF &backdropBox,
                                 const QImage &sprite, const QRectF &spriteBox,
                                 float slack = twips::perPixel)
{
    QList<QPoint> border;
    for (int x = 0; x < sprite.width(); ++x)
        border << QPoint(x, 0);
    for (int y = 0; y < sprite.height(); ++y)
        border << QPoint(0, y) << QPoint(sprite.width() - 1, y);

    QList<QPoint> wrong;
    for (const QPoint &pixel : border) {
        const QPointF at(spriteBox.left() + (pixel.x() + 0.5) / sprite.width() * spriteBox.width(),
                         spriteBox.top() + (pixel.y() + 0.5) / sprite.height() * spriteBox.height());
        const QRgb colour = sprite.pixel(pixel) & 0xFFFFFF;
        if (colour != colourAt(backdrop, backdropBox, at)
            && colour != colourAt(backdrop, backdropBox, at - QPointF(0, slack))
            && colour != colourAt(backdrop, backdropBox, at + QPointF(0, slack)))
            wrong << pixel;
    }
    return wrong;
}

// The share of pixels in which two pictures of one size clearly differ.
double differingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 60)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureFormats_data();
    void pictureFormats();
    void windowPicturesMatchFiles_data();
    void windowPicturesMatchFiles();
    void renderedFilesReadBack();
    void writingFailsWhereNoFolderCanBe();
    void pixelPicturesAsDrawn();
    void leftFacingMirrorsRight_data();
    void leftFacingMirrorsRight();
    void posesDiffer_data();
    void posesDiffer();
    void finaleLine();
    void finaleSkyHasStreaks();
    void textsOverPlainSky_data();
    void textsOverPlainSky();
    void handCursor();
    void spritesBlendIntoBackdrop_data();
    void spritesBlendIntoBackdrop();
    void bigStoneOnTheLandscapesGround_data();
    void bigStoneOnTheLandscapesGround();
};

// Every picture at its pixel size, in its format; all but the cursor opaque.
void ArtworkTest::pictureFormats_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");

    const QSize probeSize(120, 110);
    const QImage::Format rgb = QImage::Format_RGB32;
    QTest::newRow("fondovorun.bmp") << gamepictures::read("fondovorun.bmp") << QSize(702, 449) << rgb;
    for (const char *name : {"sonda1.bmp", "sonda2.bmp", "sonda3.bmp", "sonda1g.bmp", "sonda2g.bmp",
                             "sonda3g.bmp", "sondafoto.bmp", "sondafotog.bmp", "sondacoge.bmp",
                             "sondacogeg.bmp"})
        QTest::newRow(name) << gamepictures::read(name) << probeSize << rgb;
    QTest::newRow("capsula.bmp fills the big stone's box at 15 twips a pixel")
        << gamepictures::read("capsula.bmp") << QSize(61, 56) << rgb;
    QTest::newRow("piedragrande.bmp") << gamepictures::read("piedragrande.bmp") << QSize(90, 106) << rgb;

    QTest::newRow("landscape") << artwork::landscape() << QSize(702, 449) << rgb;
    QTest::newRow("probe") << artwork::probe() << probeSize << rgb;
    QTest::newRow("small stone") << artwork::smallStone() << QSize(61, 42) << rgb;
    QTest::newRow("big stone") << artwork::bigStone() << QSize(90, 106) << rgb;
    QTest::newRow("icon: 256 colours") << artwork::icon() << QSize(48, 48) << QImage::Format_Indexed8;
    QTest::newRow("crashed rocket") << artwork::crashedRocket() << QSize(249, 255) << rgb;
    QTest::newRow("success planet") << artwork::successPlanet() << QSize(718, 399) << rgb;
    QTest::newRow("splash photo") << artwork::splashPhoto() << QSize(576, 404) << rgb;
    QTest::newRow("exit lander") << artwork::exitLander() << QSize(393, 388) << rgb;
    QTest::newRow("finale background") << artwork::finaleBackground() << QSize(702, 449) << rgb;
    QTest::newRow("hand cursor: with transparency")
        << artwork::handCursor() << QSize(32, 32) << QImage::Format_ARGB32;
}

void ArtworkTest::pictureFormats()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);

    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), format);
    if (format == QImage::Format_Indexed8)
        QVERIFY(picture.colorCount() <= 256);
}

// The window pictures that stand for a picture file show that very picture:
// the finale's probe is the probe the main window carries, sonda1.bmp.
void ArtworkTest::windowPicturesMatchFiles_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("firstRowApart");  // rows that may differ: these,
    QTest::addColumn<int>("rowsApart");      // where a ground lies lower

    QTest::newRow("landscape") << artwork::landscape() << "fondovorun.bmp" << 0 << 0;
    QTest::newRow("probe") << artwork::probe() << "sonda1.bmp" << 0 << 0;
    // Only its ground lies lower: rows 65 to 68 are the plain's beside the stone.
    QTest::newRow("big stone, but for rows 65 to 68")
        << artwork::bigStone() << "piedragrande.bmp" << 65 << 4;
}

void ArtworkTest::windowPicturesMatchFiles()
{
    QFETCH(QImage, picture);
    QFETCH(QString, file);

    QFETCH(int, firstRowApart);
    QFETCH(int, rowsApart);

    QImage expected = gamepictures::read(file);
    QPainter(&picture).fillRect(0, firstRowApart, picture.width(), rowsApart, Qt::black);
    QPainter(&expected).fillRect(0, firstRowApart, expected.width(), rowsApart, Qt::black);
    QCOMPARE(picture, expected);
}

// Rendering the sources writes the thirteen files the game loads, each a
// 24-bit BMP, the same pictures as the build left beside the game.
void ArtworkTest::renderedFilesReadBack()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath("bin");
    QCOMPARE(renderPictures(folder, temporary.filePath("pixels")), 0);

    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), gamepictures::fileNames);
    for (const QString &name : gamepictures::fileNames) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QVERIFY2(header.size() == 30 && header.at(28) == 24 && header.at(29) == 0,
                 qPrintable(name + " is not 24-bit"));
        QImageReader reader(file.fileName());
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(name + ": " + reader.errorString()));
        QVERIFY2(read == gamepictures::read(name), qPrintable(name));
    }
}

// A folder that cannot be made (a file stands in its way) is reported, so
// that the build stops instead of leaving the game without its pictures.
void ArtworkTest::writingFailsWhereNoFolderCanBe()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QFile blocker(temporary.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QVERIFY(renderPictures(temporary.filePath("blocker/bin"), temporary.filePath("pixels")) > 0);
    QVERIFY(renderPictures(temporary.filePath("bin"), temporary.filePath("blocker/pixels")) > 0);
}

// The icon and the hand cursor the game carries are their PNG sources pixel
// for pixel, in the formats the game needs.
void ArtworkTest::pixelPicturesAsDrawn()
{
    const QDir sources(PICTURE_SOURCES);
    QCOMPARE(artwork::icon(), QImage(sources.filePath("icon.png")).convertToFormat(QImage::Format_Indexed8));
    QCOMPARE(artwork::handCursor(),
             QImage(sources.filePath("handcursor.png")).convertToFormat(QImage::Format_ARGB32));
}

// Each left-facing file is the exact mirror of its right-facing one, and not
// the same picture.
void ArtworkTest::leftFacingMirrorsRight_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("left");

    for (const char *right : {"sonda1", "sonda2", "sonda3", "sondafoto", "sondacoge"}) {
        const QString name = QString::fromLatin1(right);
        QTest::newRow(right) << name + ".bmp" << name + "g.bmp";
    }
}

void ArtworkTest::leftFacingMirrorsRight()
{
    QFETCH(QString, right);
    QFETCH(QString, left);

    const QImage facingRight = gamepictures::read(right);
    const QImage facingLeft = gamepictures::read(left);
    QCOMPARE(facingLeft, facingRight.mirrored(true, false));
    QVERIFY(facingLeft != facingRight);
}

// Walking frames, and the poses against the walking probe, differ in a good
// part of the picture, not in a few stray pixels.
void ArtworkTest::posesDiffer_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("atLeast");

    QTest::newRow("walking: frames 1 and 2") << "sonda1.bmp" << "sonda2.bmp" << 0.05;
    QTest::newRow("walking: frames 2 and 3") << "sonda2.bmp" << "sonda3.bmp" << 0.05;
    QTest::newRow("walking: frames 1 and 3") << "sonda1.bmp" << "sonda3.bmp" << 0.05;
    QTest::newRow("photograph: the camera and its flash") << "sonda1.bmp" << "sondafoto.bmp" << 0.04;
    QTest::newRow("arm out: the arm and its claw") << "sonda1.bmp" << "sondacoge.bmp" << 0.04;
}

void ArtworkTest::posesDiffer()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, atLeast);

    const double share = differingShare(gamepictures::read(first), gamepictures::read(second));
    QVERIFY2(share >= atLeast, qPrintable(QString("only %1 of the pixels differ").arg(share)));
}

// The finale's background is the landscape with rows 382 and 383 black from
// edge to edge, and nothing else changed.
void ArtworkTest::finaleLine()
{
    const QImage finale = artwork::finaleBackground();
    const QImage landscape = artwork::landscape();
    for (int y = 0; y < finale.height(); ++y) {
        if (y == 382 || y == 383) {
            for (int x = 0; x < finale.width(); ++x)
                QCOMPARE(finale.pixel(x, y), qRgb(0, 0, 0));
        } else {
            QVERIFY2(finale.copy(0, y, finale.width(), 1) == landscape.copy(0, y, landscape.width(), 1),
                     qPrintable(QString("row %1").arg(y)));
        }
    }
    QVERIFY(finale.pixel(0, 381) != qRgb(0, 0, 0));
    QVERIFY(finale.pixel(0, 384) != qRgb(0, 0, 0));
}

// The part of the sky that the finale shows, columns 0 to 426, has a few
// darker streaks of cloud above its texts: at least three bands of rows that
// run dark for a good length, with plain sky between them.
void ArtworkTest::finaleSkyHasStreaks()
{
    const QImage finale = artwork::finaleBackground();
    const int shownWidth = 6405 / 15;
    const int textsTop = 375 / 15;  // "Bien Hecho!!!"
    const int sky = qGray(finale.pixel(0, 0));

    QStringList streaks;  // the first row of each
    bool previousDark = false;
    for (int y = 0; y < textsTop; ++y) {
        int dark = 0;
        for (int x = 0; x < shownWidth; ++x)
            dark += qGray(finale.pixel(x, y)) < sky - 30;
        const bool rowDark = dark >= 40;
        if (rowDark && !previousDark)
            streaks << QString::number(y);
        previousDark = rowDark;
    }
    QVERIFY2(streaks.size() >= 3,
             qPrintable(QString("streaks above the texts start at rows: %1").arg(streaks.join(", "))));
}

// The texts that the windows write over their pictures have the picture's
// plain ground behind them, the colour of its top-left corner: plain sky, with
// no streak of cloud running through their letters, or the black around the
// exit window's porthole, with no rim or view through it. Every pixel under
// the label's box counts.
void ArtworkTest::textsOverPlainSky_data()
{
    QTest::addColumn<QImage>("backdrop");
    QTest::addColumn<QRectF>("backdropBox");
    QTest::addColumn<QRectF>("label");

    QTest::newRow("main window: the mission label")
        << artwork::landscape() << mainLandscapeBox << QRectF(375, 600, 2340, 390);
    QTest::newRow("finale: \"Bien Hecho!!!\"")
        << artwork::finaleBackground() << finaleBackgroundBox << QRectF(225, 375, 5940, 540);
    QTest::newRow("finale: the words below it")
        << artwork::finaleBackground() << finaleBackgroundBox << QRectF(225, 1050, 5940, 915);
    QTest::newRow("exit window: the question")
        << artwork::exitLander() << exitPictureBox << QRectF(375, 225, 3990, 690);
    QTest::newRow("exit window: \"SI\"")
        << artwork::exitLander() << exitPictureBox << QRectF(75, 3675, 840, 465);
    QTest::newRow("exit window: \"NO\"")
        << artwork::exitLander() << exitPictureBox << QRectF(3675, 3675, 840, 465);
}

void ArtworkTest::textsOverPlainSky()
{
    QFETCH(QImage, backdrop);
    QFETCH(QRectF, backdropBox);
    QFETCH(QRectF, label);

    const QRgb plain = backdrop.pixel(0, 0) & 0xFFFFFF;
    const QRect under = pixelsUnder(backdrop, backdropBox, label);
    QVERIFY(!under.isEmpty());
    for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x) {
            QVERIFY2((backdrop.pixel(x, y) & 0xFFFFFF) == plain,
                     qPrintable(QString("not plain at pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// The hand is opaque black and white on a clear ground, its fingertip at the
// hot spot is its topmost point.
void ArtworkTest::handCursor()
{
    const QImage hand = artwork::handCursor();
    const QPoint hotSpot = artwork::handCursorHotSpot();
    QCOMPARE(hotSpot, QPoint(12, 1));
    QCOMPARE(qAlpha(hand.pixel(hotSpot)), 255);

    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(hand.pixel(corner)), 0);

    bool white = false;
    for (int y = 0; y < hand.height(); ++y) {
        for (int x = 0; x < hand.width(); ++x) {
            const QRgb pixel = hand.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY2(y >= hotSpot.y(), qPrintable(QString("opaque above the fingertip at %1,%2").arg(x).arg(y)));
            QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
            white = white || pixel == qRgb(255, 255, 255);
        }
    }
    QVERIFY(white);
}

// Where the windows place them, the probe, stone and capsule pictures have
// along their sides and top the colours of the landscape behind them, so no
// box shows around them.
void ArtworkTest::spritesBlendIntoBackdrop_data()
{
    QTest::addColumn<QImage>("backdrop");
    QTest::addColumn<QRectF>("backdropBox");
    QTest::addColumn<QImage>("sprite");
    QTest::addColumn<QRectF>("spriteBox");

    const QImage landscape = gamepictures::read("fondovorun.bmp");
    for (const QString &name : gamepictures::fileNames) {
        if (name.startsWith("sonda"))
            QTest::addRow("main window: %s at the probe's start", qPrintable(name))
                << landscape << mainLandscapeBox << gamepictures::read(name)
                << QRectF(600, 5700, 975, 975);
    }
    QTest::newRow("main window: small stone at its stored place")
        << landscape << mainLandscapeBox << artwork::smallStone() << QRectF(6525, 6450, 465, 390);
    QTest::newRow("main window: second small stone in mission 4")
        << landscape << mainLandscapeBox << artwork::smallStone() << QRectF(5000, 6450, 390, 390);
    QTest::newRow("main window: big stone in mission 2")
        << landscape << mainLandscapeBox << artwork::bigStone() << QRectF(6375, 6160, 915, 840);
    QTest::newRow("main window: big stone in mission 2 after the finale")
        << landscape << mainLandscapeBox << gamepictures::read("piedragrande.bmp")
        << QRectF(6375, 6200, 915, 840);
    QTest::newRow("main window: big stone in mission 5")
        << landscape << mainLandscapeBox << gamepictures::read("piedragrande.bmp")
        << QRectF(6375, 6190, 915, 840);
    QTest::newRow("main window: capsule in mission 3")
        << landscape << mainLandscapeBox << gamepictures::read("capsula.bmp")
        << QRectF(6375, 6170, 915, 840);
    QTest::newRow("main window: capsule in mission 4")
        << landscape << mainLandscapeBox << gamepictures::read("capsula.bmp")
        << QRectF(6375, 6180, 915, 840);
    for (const char *name : {"sonda1.bmp", "sonda2g.bmp", "sonda3.bmp"})
        QTest::addRow("finale: %s walking", name)
            << artwork::finaleBackground() << finaleBackgroundBox << gamepictures::read(name)
            << QRectF(2800, 4725, 975, 975);
}

void ArtworkTest::spritesBlendIntoBackdrop()
{
    QFETCH(QImage, backdrop);
    QFETCH(QRectF, backdropBox);
    QFETCH(QImage, sprite);
    QFETCH(QRectF, spriteBox);

    const QList<QPoint> wrong = bordersNotBlending(backdrop, backdropBox, sprite, spriteBox);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QString("%1 border pixels stand out, the first at %2,%3")
                            .arg(wrong.size())
                            .arg(wrong.value(0).x())
                            .arg(wrong.value(0).y())));
}

// Where the big stone stands, each pixel along the top and down both sides of
// its box, outside its drawing, is the landscape's behind it: its ground
// starts on the landscape's row, with no step at either edge.
void ArtworkTest::bigStoneOnTheLandscapesGround_data()
{
    QTest::addColumn<QImage>("stone");
    QTest::addColumn<float>("top");

    QTest::newRow("mission 2: the stone the window carries") << artwork::bigStone() << 6160.0f;
    QTest::newRow("mission 5: piedragrande.bmp") << gamepictures::read("piedragrande.bmp") << 6190.0f;
    QTest::newRow("mission 2 after the finale: piedragrande.bmp")
        << gamepictures::read("piedragrande.bmp") << 6200.0f;
}

void ArtworkTest::bigStoneOnTheLandscapesGround()
{
    QFETCH(QImage, stone);
    QFETCH(float, top);

    // The window places the stone's box on whole screen pixels: its top
    // 6160 shows at pixel 411, 6190 and 6200 both at 413.
    const QRect box = twips::rect(6375, top, 915, 840);
    const QRectF boxInTwips(box.x() * twips::perPixel, box.y() * twips::perPixel,
                            box.width() * twips::perPixel, box.height() * twips::perPixel);
    const QList<QPoint> wrong = bordersNotBlending(gamepictures::read("fondovorun.bmp"),
                                                   mainLandscapeBox, stone, boxInTwips, 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 border pixels differ, the first at %2,%3")
                                             .arg(wrong.size())
                                             .arg(wrong.value(0).x())
                                             .arg(wrong.value(0).y())));
}

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
