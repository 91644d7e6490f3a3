// Pastes one very long line into the program box of the real main window,
// under whatever platform it is started on (the benchmark uses offscreen), and
// prints how long the paste takes until the box has been drawn again: a line of
// 256 KiB and one of 1 MiB, a command word followed by letters and no blank.
// Also prints one more key typed at the end of the pasted line and the clear.
//
//     longline-bench [KiB ...]      default: 256 1024

#include "game/programbox.h"
#include "game/vorunwindow.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>

#include <cstdio>
#include <functional>

namespace {

// The seconds one step takes, events and the repaint of the window included.
double timed(VorunWindow &window, const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    window.repaint();
    return clock.nsecsElapsed() / 1e9;
}

void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::install();

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {256, 1024};

    VorunWindow window;
    window.showMaximized();
    QCoreApplication::processEvents();
    window.Timer1.stop();  // the idle animation would only add noise
    window.Text1->setFocus();

    for (int kib : sizes) {
        const QString line = QStringLiteral("AVANZARD") + QString(kib * 1024 - 8, QLatin1Char('x'));
        QApplication::clipboard()->setText(line);
        const double paste = timed(window, [&] {
            press(window.Text1, Qt::Key_V, Qt::ControlModifier);
        });
        const bool whole = window.Text1->toPlainText().size() == line.size();
        const double key = timed(window, [&] {
            press(window.Text1, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        });
        const double clear = timed(window, [&] { window.Command5->click(); });
        std::printf("%d KiB line: paste %.3f s, one more key %.3f s, BORRAR %.3f s%s\n", kib,
                    paste, key, clear, whole ? "" : " (the paste did not arrive whole)");
        std::fflush(stdout);
    }
    return 0;
}
