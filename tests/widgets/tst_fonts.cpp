// The four font families of the game's windows resolve to installed faces of
// the same kind, at their weight, drawing letters.

#include "widgets/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QTest>

// Asks for the game's font families by name and checks which installed faces answer, at what size
// and weight, and with which letters. fonts::install() runs once before the tests, and they all
// depend on what it sets up for the whole application.
class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fonts::install(); }
    void resolves_data();
    void resolves();
    void drawsLetters_data();
    void drawsLetters();
    void applicationDefault();
};

// Sizes go in as points and are expected back as pixels at 96 dots per inch, that is times 4/3:
// 11.25 points give 15 pixels, 8.25 give 11 and 21.75 give 29. Arial Black and Impact are expected
// heavy even in the rows that do not ask for bold.
void FontsTest::resolves_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("minimumWeight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("pixels");

    QTest::newRow("Arial 11.25 bold") << "Arial" << 11.25 << int(fonts::Bold) << "Liberation Sans"
                                      << int(QFont::Bold) << false << 15;
    QTest::newRow("Arial 9") << "Arial" << 9.0 << int(fonts::Regular) << "Liberation Sans"
                             << int(QFont::Normal) << false << 12;
    QTest::newRow("MS Sans Serif 9.75 bold") << "MS Sans Serif" << 9.75 << int(fonts::Bold)
                                             << "Liberation Sans" << int(QFont::Bold) << false << 13;
    QTest::newRow("Arial Black 8.25 bold") << "Arial Black" << 8.25 << int(fonts::Bold) << "Lato"
                                           << int(QFont::Black) << false << 11;
    QTest::newRow("Arial Black 11.25") << "Arial Black" << 11.25 << int(fonts::Regular) << "Lato"
                                       << int(QFont::Black) << false << 15;
    QTest::newRow("Impact 21.75 italic") << "Impact" << 21.75 << int(fonts::Italic)
                                         << "Liberation Sans Narrow" << int(QFont::Bold) << true << 29;
    QTest::newRow("Impact 14.25 italic") << "Impact" << 14.25 << int(fonts::Italic)
                                         << "Liberation Sans Narrow" << int(QFont::Bold) << true << 19;
}

void FontsTest::resolves()
{
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, style);
    QFETCH(QString, face);
    QFETCH(int, minimumWeight);
    QFETCH(bool, italic);
    QFETCH(int, pixels);

    const QFont font = fonts::gameFont(family, points, style);
    const QFontInfo info(font);
    QCOMPARE(info.family(), face);
    // A lower bound, since the face found may be heavier than the request; the real weight is
    // printed on failure.
    QVERIFY2(info.weight() >= minimumWeight, qPrintable(QString::number(info.weight())));
    QCOMPARE(info.italic(), italic);
    QCOMPARE(info.pixelSize(), pixels);

    // The family name alone, as a window would ask for it, finds the same face.
    QCOMPARE(QFontInfo(QFont(family)).family(), face);
}

void FontsTest::drawsLetters_data()
{
    QTest::addColumn<QString>("family");
    for (const char *family : {"Arial", "Arial Black", "Impact", "MS Sans Serif"})
        QTest::newRow(family) << QString::fromLatin1(family);
}

// A QFont quietly borrows missing letters from other fonts, which would hide a gap. QRawFont
// stands for a single face, so supportsCharacter() answers for that face alone.
void FontsTest::drawsLetters()
{
    // The face has real glyphs for every letter the game writes, accents included.
    QFETCH(QString, family);
    const QRawFont raw = QRawFont::fromFont(fonts::gameFont(family, 12));
    QVERIFY(raw.isValid());
    for (const QChar c : QStringLiteral("QUELVANTOÑÁÉÍÓÚáéíóúñ¿º!"))
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
}

// Text that sets no font of its own uses this one; its 11 pixels are 8.25 points at the same 4/3.
void FontsTest::applicationDefault()
{
    const QFontInfo info(QApplication::font());
    QCOMPARE(info.family(), "Liberation Sans");
    QCOMPARE(info.pixelSize(), 11);
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
