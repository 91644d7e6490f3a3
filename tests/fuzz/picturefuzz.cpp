// picturefuzz [--seconds S] [--iterations N] [--seed N]: feeds the picture
// reader BMP files mutated from the game's own pictures, written in every kind
// of BMP file, and stops with status 1 when
// - a file cut short from one of those pictures is not refused as incomplete,
// - a part of a file from its start reads other than "incomplete" or as the
//   whole file reads, or a file with bytes added at its end reads otherwise,
// - the reader's message for a file on disk does not match what it made of it.
// Built with the sanitizers, a memory fault or undefined behaviour stops it as
// well. The same seed gives the same files; it ends at whichever bound comes
// first and prints what it did. The file that fails is saved in the build's
// fuzz-failures folder, outside the program's folder, whose pictures the other
// tests read.

#include "tests/support/bmpwriter.h"
#include "tests/support/gamepictures.h"
#include "widgets/bmpdecoder.h"
#include "widgets/picturefiles.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <random>
#include <vector>

namespace {

using bmpdecoder::Outcome;

struct Seed {
    QString name;
    QByteArray bytes;
    bool small = false;
};

const char *nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Picture: return "picture";
    case Outcome::NotBmp: return "not BMP";
    case Outcome::Invalid: return "invalid";
    case Outcome::CutShort: return "cut short";
    }
    return "?";
}

// What one reading of a file gave, told against another.
QString describe(const bmpdecoder::Result &result, const bmpdecoder::Result &other)
{
    if (result.outcome == Outcome::Picture && other.outcome == Outcome::Picture)
        return "another picture";
    return nameOf(result.outcome);
}

class Fuzzer
{
public:
    Fuzzer(quint32 seed, const QString &folder) : random(seed), folder(folder) {}

    bool writeSeeds();
    bool run(qint64 iterations, const QElapsedTimer &clock, qint64 milliseconds);

private:
    qint64 below(qint64 n) { return std::uniform_int_distribution<qint64>(0, n - 1)(random); }
    const Seed &pickSeed();
    void mutate(QByteArray &bytes, QStringList &applied);
    void editField(QByteArray &bytes, QStringList &applied);
    bmpdecoder::Result decode(const QByteArray &bytes);
    bool samePicture(const bmpdecoder::Result &a, const bmpdecoder::Result &b) const;
    bool checkPrefix(const QByteArray &bytes, const bmpdecoder::Result &whole, qint64 keep);
    bool checkExtension(const QByteArray &bytes, const bmpdecoder::Result &whole);
    bool checkThroughFile(const QByteArray &bytes, const bmpdecoder::Result &result);
    bool fail(const QString &what, const QByteArray &bytes);

    std::mt19937 random;
    QString folder;
    std::vector<Seed> seeds;
    std::vector<int> smallSeeds;
    std::vector<int> fullSeeds;
    QString current;  // the seed and the mutations of the file being checked
    qint64 decodes = 0;
    qint64 counts[4] = {};
    qint64 seedCuts = 0;
    qint64 prefixChecks = 0;
    qint64 extensionChecks = 0;
    qint64 fileChecks = 0;
};

// Every picture of the game, whole and as two small pieces of its middle (small
// files make many more iterations), in every kind, written to the folder and
// read back through the reader.
bool Fuzzer::writeSeeds()
{
    const QList<QSize> pieces = {QSize(), QSize(17, 11), QSize(3, 2)};
    for (const QString &picture : gamepictures::fileNames) {
        const QImage image = gamepictures::read(picture);
        for (const QSize &piece : pieces) {
            QImage source = image;
            if (piece.isValid()) {
                const QPoint corner((image.width() - piece.width()) / 2,
                                    (image.height() - piece.height()) / 2);
                source = image.copy(QRect(corner, piece));
            }
            for (bmpwriter::Variant variant : bmpwriter::variants()) {
                const bmpwriter::File file = bmpwriter::write(source, variant);
                Seed seed;
                seed.name = QString("%1 %2x%3 as %4").arg(picture).arg(source.width())
                                .arg(source.height()).arg(bmpwriter::nameOf(variant));
                seed.bytes = file.bytes;
                seed.small = piece.isValid();
                const QString fileName = QString("seed%1.bmp").arg(seeds.size());
                QFile out(QDir(folder).filePath(fileName));
                if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size())
                    return fail("cannot write " + out.fileName(), file.bytes);
                out.close();
                QString error;
                const QImage read = picturefiles::read(folder, "\\" + fileName, &error);
                current = seed.name;
                if (read.convertToFormat(QImage::Format_ARGB32)
                    != file.expected.convertToFormat(QImage::Format_ARGB32))
                    return fail("the whole file does not read as its picture: " + error, file.bytes);
                (seed.small ? smallSeeds : fullSeeds).push_back(int(seeds.size()));
                seeds.push_back(seed);
            }
        }
    }
    return true;
}

const Seed &Fuzzer::pickSeed()
{
    const std::vector<int> &from = below(100) < 85 ? smallSeeds : fullSeeds;
    return seeds[from[below(qint64(from.size()))]];
}

bmpdecoder::Result Fuzzer::decode(const QByteArray &bytes)
{
    ++decodes;
    return bmpdecoder::decode(bytes);
}

bool Fuzzer::samePicture(const bmpdecoder::Result &a, const bmpdecoder::Result &b) const
{
    return a.outcome == b.outcome && (a.outcome != Outcome::Picture || a.image == b.image);
}

// The first keep bytes of a file are cut short, or read as the whole file does:
// what the file lacks can only make it incomplete.
bool Fuzzer::checkPrefix(const QByteArray &bytes, const bmpdecoder::Result &whole, qint64 keep)
{
    ++prefixChecks;
    const QByteArray prefix = bytes.left(keep);
    const bmpdecoder::Result part = decode(prefix);
    if (part.outcome == Outcome::CutShort || samePicture(part, whole))
        return true;
    return fail(QString("its first %1 bytes read as %2, the whole file as %3")
                    .arg(keep).arg(describe(part, whole), nameOf(whole.outcome)),
                bytes);
}

// Bytes added after the end change nothing but what was incomplete.
bool Fuzzer::checkExtension(const QByteArray &bytes, const bmpdecoder::Result &whole)
{
    ++extensionChecks;
    QByteArray longer = bytes;
    for (qint64 n = 1 + below(16); n > 0; --n)
        longer.append(char(below(256)));
    const bmpdecoder::Result extended = decode(longer);
    if (whole.outcome == Outcome::CutShort || samePicture(extended, whole))
        return true;
    return fail(QString("with bytes added it reads as %1, without as %2")
                    .arg(describe(extended, whole), nameOf(whole.outcome)),
                bytes);
}

// The file read from disk gets the message for what the decoder made of it.
bool Fuzzer::checkThroughFile(const QByteArray &bytes, const bmpdecoder::Result &result)
{
    ++fileChecks;
    const QString path = QDir(folder).filePath("mutant.bmp");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        return fail("cannot write " + path, bytes);
    out.close();
    QString error;
    const QImage image = picturefiles::read(folder, "\\mutant.bmp", &error);
    QString expected;
    if (result.outcome == Outcome::CutShort)
        expected = QString("La imagen %1 está incompleta").arg(path);
    else if (result.outcome == Outcome::Invalid)
        expected = QString("El archivo %1 no es una imagen válida").arg(path);
    if (result.outcome == Outcome::Picture ? image == result.image : image.isNull() && error == expected)
        return true;
    return fail("read from disk it gives \"" + error + "\"", bytes);
}

void Fuzzer::editField(QByteArray &bytes, QStringList &applied)
{
    // Fields of the file header, the 40-byte and 12-byte headers, and the
    // masks of V4 and V5 (the palette or pixels of smaller headers).
    static const int fields[][2] = {{2, 4},  {10, 4}, {14, 4}, {18, 4}, {22, 4}, {26, 2},
                                    {28, 2}, {30, 4}, {34, 4}, {46, 4}, {50, 4}, {54, 4},
                                    {58, 4}, {62, 4}, {66, 4}, {18, 2}, {20, 2}, {22, 2},
                                    {24, 2}};
    static const quint32 values[] = {0,     1,      2,      3,      4,          8,
                                     12,    16,     24,     32,     40,         52,
                                     56,    64,     108,    124,    255,        256,
                                     257,   0x7fff, 0x8000, 0xffff, 0x10000,    0x7fffffff,
                                     0x80000000, 0xffffffff};
    const auto &field = fields[below(std::size(fields))];
    const int at = field[0];
    const int width = field[1];
    if (at + width > bytes.size())
        return;
    quint32 old = 0;
    for (int k = 0; k < width; ++k)
        old |= quint32(uchar(bytes[at + k])) << (8 * k);
    quint32 value = 0;
    switch (below(7)) {
    case 0: value = old + 1; break;
    case 1: value = old - 1; break;
    case 2: value = old + quint32(below(33)) - 16; break;
    case 3: value = old * 2; break;
    case 4: value = old / 2; break;
    case 5: value = 0u - old; break;
    default: value = values[below(std::size(values))]; break;
    }
    for (int k = 0; k < width; ++k)
        bytes[at + k] = char(value >> (8 * k));
    applied << QString("field at %1 from %2 to %3").arg(at).arg(old).arg(value);
}

// One change anywhere after "BM", so that the file stays a BMP file.
void Fuzzer::mutate(QByteArray &bytes, QStringList &applied)
{
    const qint64 size = bytes.size();
    if (size <= 2)
        return;
    const qint64 at = 2 + below(size - 2);
    switch (below(10)) {
    case 0: {
        const int bit = int(below(8));
        bytes[at] = char(bytes[at] ^ (1 << bit));
        applied << QString("bit %1 of byte %2 flipped").arg(bit).arg(at);
        break;
    }
    case 1:
        bytes[at] = char(below(256));
        applied << QString("byte %1 set to %2").arg(at).arg(uchar(bytes[at]));
        break;
    case 2:
    case 3:
        editField(bytes, applied);
        break;
    case 4: {
        QByteArray inserted;
        for (qint64 n = 1 + below(16); n > 0; --n)
            inserted.append(char(below(256)));
        bytes.insert(at, inserted);
        applied << QString("%1 bytes inserted at %2").arg(inserted.size()).arg(at);
        break;
    }
    case 5: {
        const qint64 n = std::min<qint64>(1 + below(64), size - at);
        bytes.remove(at, n);
        applied << QString("%1 bytes removed at %2").arg(n).arg(at);
        break;
    }
    case 6: {
        const qint64 from = 2 + below(size - 2);
        const qint64 n = std::min({1 + below(64), size - from, size - at});
        bytes.replace(at, n, bytes.mid(from, n));
        applied << QString("%1 bytes from %2 copied to %3").arg(n).arg(from).arg(at);
        break;
    }
    case 7: {
        const qint64 keep = below(size);
        bytes.truncate(keep);
        applied << QString("cut to %1 bytes").arg(keep);
        break;
    }
    case 8: {
        // An RLE escape: end of line, end of bitmap, a move, or given pixels.
        if (at + 1 >= size)
            break;
        const int codes[] = {0, 1, 2, int(below(256))};
        bytes[at] = 0;
        bytes[at + 1] = char(codes[below(4)]);
        applied << QString("escape %1 at %2").arg(uchar(bytes[at + 1])).arg(at);
        break;
    }
    default: {
        const Seed &other = pickSeed();
        const qint64 n = std::min<qint64>(other.bytes.size() - at, 1 + below(256));
        if (n <= 0)
            break;
        bytes.replace(at, std::min(n, size - at), other.bytes.mid(at, n));
        applied << QString("%1 bytes at %2 from %3").arg(n).arg(at).arg(other.name);
        break;
    }
    }
}

bool Fuzzer::fail(const QString &what, const QByteArray &bytes)
{
    const QDir failures(VORUN_FUZZ_FAILURES);
    failures.mkpath(".");
    const QString saved = failures.absoluteFilePath("picturefuzz-failure.bmp");
    QFile out(saved);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    std::fprintf(stderr, "picturefuzz: FAILED: %s\n  file: %s\n  saved as %s\n", qPrintable(what),
                 qPrintable(current), qPrintable(saved));
    return false;
}

bool Fuzzer::run(qint64 iterations, const QElapsedTimer &clock, qint64 milliseconds)
{
    const qint64 started = clock.elapsed();
    qint64 done = 0;
    for (; done < iterations && clock.elapsed() < milliseconds; ++done) {
        const Seed &seed = pickSeed();
        if (below(4) == 0) {
            // A file cut short from a whole one is always incomplete.
            ++seedCuts;
            const qint64 keep = below(seed.bytes.size());
            current = QString("%1, cut to %2 bytes").arg(seed.name).arg(keep);
            const bmpdecoder::Result cut = decode(seed.bytes.left(keep));
            ++counts[int(cut.outcome)];
            if (cut.outcome != Outcome::CutShort)
                return fail(QString("read as %1").arg(nameOf(cut.outcome)), seed.bytes.left(keep));
            if (done % 64 == 0 && !checkThroughFile(seed.bytes.left(keep), cut))
                return false;
            continue;
        }
        QByteArray bytes = seed.bytes;
        QStringList applied;
        for (qint64 n = 1 + below(4); n > 0; --n)
            mutate(bytes, applied);
        current = applied.isEmpty() ? seed.name : seed.name + ", " + applied.join(", ");
        const bmpdecoder::Result result = decode(bytes);
        ++counts[int(result.outcome)];
        if (!checkPrefix(bytes, result, below(bytes.size() + 1))
            || (!bytes.isEmpty() && !checkPrefix(bytes, result, bytes.size() - 1))
            || !checkExtension(bytes, result)
            || (done % 64 == 0 && !checkThroughFile(bytes, result)))
            return false;
    }
    const double seconds = (clock.elapsed() - started) / 1000.0;
    std::printf("picturefuzz: %zu seeds written and read in %.1f s\n", seeds.size(), started / 1000.0);
    std::printf("picturefuzz: %lld iterations in %.1f s (%.0f a second), %lld decodes\n"
                "  read as picture %lld, invalid %lld, cut short %lld, not BMP %lld\n"
                "  seeds cut short %lld, prefix checks %lld, extension checks %lld,"
                " files read from disk %lld\n",
                done, seconds, done / std::max(seconds, 0.001), decodes,
                counts[int(Outcome::Picture)], counts[int(Outcome::Invalid)],
                counts[int(Outcome::CutShort)], counts[int(Outcome::NotBmp)], seedCuts,
                prefixChecks, extensionChecks, fileChecks);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"seconds", "Stop after this many seconds.", "seconds", "30"});
    parser.addOption({"iterations", "Stop after this many files.", "count", "100000"});
    parser.addOption({"seed", "Seed of the random mutations.", "number", "1"});
    parser.process(app);

    // Pictures of up to 64 MiB, so that a mutated header asks for no more memory than that.
    QImageReader::setAllocationLimit(64);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "picturefuzz: cannot make a temporary folder\n");
        return 1;
    }
    const quint32 seed = parser.value("seed").toUInt();
    std::printf("picturefuzz: seed %u, at most %s iterations and %s s\n", seed,
                qPrintable(parser.value("iterations")), qPrintable(parser.value("seconds")));
    std::fflush(stdout);
    // The time bound counts from here, writing the seeds included.
    QElapsedTimer clock;
    clock.start();
    Fuzzer fuzzer(seed, folder.path());
    if (!fuzzer.writeSeeds())
        return 1;
    const bool passed = fuzzer.run(parser.value("iterations").toLongLong(), clock,
                                   qint64(parser.value("seconds").toDouble() * 1000));
    return passed ? 0 : 1;
}
