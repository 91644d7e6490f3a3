// The game starts on the splash; closing it shows the main window, maximised.
// The main window's widgets are built while the splash waits for its key, and
// its Load event runs when the splash closes.

#include "assets/artwork.h"
#include "game/vorunwindow.h"
#include "widgets/fonts.h"
#include "windows/frmsplash.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Calls done once the window has first been drawn on the screen, so that work
// done then never holds the window back.
void whenFirstExposed(QWidget *window, std::function<void()> done)
{
    class Watcher : public QObject
    {
    public:
        Watcher(QWindow *window, std::function<void()> done)
            : QObject(window), done(std::move(done))
        {
            window->installEventFilter(this);
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, watched, done);
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> done;
    };
    if (QWindow *handle = window->windowHandle())
        new Watcher(handle, std::move(done));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::install();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(artwork::icon())));

    std::unique_ptr<VorunWindow> vorun;
    const auto build = [&vorun] {
        if (vorun)
            return;
        vorun = std::make_unique<VorunWindow>(VorunWindow::Load::later);
        // Styled and given its native window now, it needs only to be mapped.
        vorun->ensurePolished();
        vorun->winId();
    };

    // The splash is not needed once it has closed: its pictures go with it.
    auto *splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmSplash::unloaded, [&vorun, build] {
        build();
        vorun->Form_Load();
        vorun->showMaximized();
    });
    splash->showCentred();
    whenFirstExposed(splash, build);
    return app.exec();
}
