// The smallest Qt Widgets program that starts the way the game does, for the
// benchmark to compare the game's start-up and memory with: a first window
// that a character key closes, whereupon a second window opens maximised.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

class FirstWindow : public QWidget
{
public:
    std::function<void()> keyPressed;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->text().isEmpty()) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        if (keyPressed)
            keyPressed();
        close();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    std::unique_ptr<QWidget> second;
    FirstWindow first;
    first.setWindowTitle(QStringLiteral("bare first"));
    first.resize(492, 340);
    first.keyPressed = [&second] {
        if (second)
            return;
        second = std::make_unique<QWidget>();
        second->setWindowTitle(QStringLiteral("bare second"));
        second->showMaximized();
    };
    first.show();
    return app.exec();
}
