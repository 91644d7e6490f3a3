// makepictures FOLDER: writes the game's picture files into FOLDER.

#include "assets/artwork.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform when constructed. A
    // platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    // The program's own name counts as the first argument.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: makepictures FOLDER\n");
        return 2;
    }
    if (!artwork::writePictureFiles(arguments.at(1))) {
        std::fprintf(stderr, "makepictures: could not write the pictures into %s\n",
                     qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
