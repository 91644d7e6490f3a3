// The walk of a JPEG file's markers, on a small file made by hand with what
// Qt's writer never writes: a segment holding an end-of-image marker, restart
// markers, a data byte FF, fill bytes and two scans. Whole, it reaches its end;
// cut anywhere after its start-of-image marker, it is short.

#include "widgets/jpegcheck.h"

#include <QTest>

class JpegCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheEnd_data();
    void findsTheEnd();
};

namespace {

const QByteArray handMade = QByteArray::fromHex(
    "ffd8"                  // start of image
    "ffe10008ffd9ffd9ffd9"  // a segment of end-of-image markers, as a thumbnail holds one
    "ffdb00041122"          // a segment of two bytes
    "ffda00040102"          // a scan's header
    "12ff0034ffd056ffffd178ff00"  // its data: FF 00, restarts, fill before a restart
    "ffffffda0003059aff00ffd7bc"  // fill bytes, a second scan
    "ffd9");                // end of image

} // namespace

void JpegCheckTest::findsTheEnd_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("whole") << handMade << false;
    QTest::newRow("with bytes after its end") << handMade + "after" << false;
    QTest::newRow("empty: no JPEG file") << QByteArray() << false;
    QTest::newRow("one byte: no JPEG file") << handMade.left(1) << false;
    QTest::newRow("another kind of file") << QByteArray("GIF89a") << false;
    for (int keep = 2; keep < handMade.size(); ++keep)
        QTest::newRow(qPrintable(QString("cut to %1 bytes").arg(keep))) << handMade.left(keep) << true;
}

void JpegCheckTest::findsTheEnd()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, cutShort);
    QCOMPARE(jpegcheck::cutShort(data), cutShort);
}

QTEST_GUILESS_MAIN(JpegCheckTest)
#include "tst_jpegcheck.moc"
