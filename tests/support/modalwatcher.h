#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Watches for modal windows that the game shows from inside its own code (a
// run's progress, failure and success windows, the exit window): calls back
// once for each new modal window as soon as it is the active one, so the test
// can look at it and close it. For a window the test shows itself,
// windowtesting.h's closedBy is simpler.
class ModalWatcher : public QObject
{
public:
    explicit ModalWatcher(std::function<void(QWidget *)> onModal) : onModal(std::move(onModal))
    {
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [this] {
            // A window that is active again once a window over it has
            // closed has been reported already.
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && !reported.contains(modal)) {
                reported << modal;
                this->onModal(modal);
            }
        });
        timer.start();
    }

private:
    std::function<void(QWidget *)> onModal;
    QList<QPointer<QWidget>> reported;
    QTimer timer;
};
