// Loads the game's main window exactly as the game does after its splash, in
// whatever folder this program lies, and prints the text of every message box
// that comes up before closing it. Used to check what a missing or broken
// picture file does.

#include "game/vorunwindow.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::install();

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("message box: %s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->accept();
        }
    });
    closer.start(10);

    VorunWindow window;
    window.show();
    std::printf("loaded\n");
    return 0;
}
