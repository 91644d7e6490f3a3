/*
 * Builds a dialog of fixed size from a twips rectangle and runs it in an event loop of its own.
 * The rectangle is kept in place because the constructor applies only its size; showModal()
 * applies its position just before exec().
 */
#include "widgets/modalwindow.h"

#include "widgets/twips.h"

#include <QKeyEvent>

ModalWindow::ModalWindow(const QString &caption, float left, float top, float width,
                         float height, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      place(twips::rect(left, top, width, height))
{
    setWindowTitle(caption);
    setFixedSize(place.size());
    setModal(true);
}

void ModalWindow::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void ModalWindow::showModal()
{
    setGeometry(place);
    exec();
}

void ModalWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject the dialog; these windows close only as they say.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Other keys keep QDialog's handling, such as Enter pressing the default button.
    QDialog::keyPressEvent(event);
}
