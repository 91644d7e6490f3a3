// A program whose compiled-in pictures have been taken away after the first
// use: asks for the picture named on its command line.

#include "assets/artwork.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (artwork::icon().isNull() || argc != 2)
        return 2;
    Q_CLEANUP_RESOURCE(artwork);
    if (std::strcmp(argv[1], "landscape") == 0)
        artwork::landscape();
    else if (std::strcmp(argv[1], "exitlander") == 0)
        artwork::exitLander();
    else
        return 2;
    std::puts("read a picture that is not there");
    return 0;
}
