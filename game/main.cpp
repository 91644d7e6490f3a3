// The game starts on the splash; closing it shows the main window, maximised.

#include "game/vorunwindow.h"
#include "widgets/fonts.h"
#include "windows/frmsplash.h"

#include "assets/artwork.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::install();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(artwork::icon())));

    std::unique_ptr<VorunWindow> vorun;
    // The splash is not needed once it has closed: its pictures go with it.
    auto *splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmSplash::unloaded, [&vorun] {
        if (vorun)
            return;
        vorun = std::make_unique<VorunWindow>();
        vorun->showMaximized();
    });
    splash->showCentred();
    return app.exec();
}
