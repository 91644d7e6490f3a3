#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QTextLayout>
#include <QTimer>

#include <functional>

// Shows a modal window, does action once the window is up and tells whether
// the window closed because of it. A window that is still open afterwards is
// closed, so a failing test never hangs.
template <class Window>
bool closedBy(Window &window, const std::function<void()> &action)
{
    bool stillOpen = false;
    QTimer::singleShot(0, &window, [&window, &action, &stillOpen] {
        action();
        if (window.isVisible()) {
            stillOpen = true;
            window.close();
        }
    });
    window.showModal();
    return !stillOpen;
}

// Whether a label's text shows within its box: every line within its width (a
// framed label keeps an indent from its frame as well) and the baseline of its
// last line above its bottom edge, so no letter is cut off. Descenders of the
// last line may still be trimmed where the face's line is taller than the
// original font's.
inline bool textFits(const QLabel *label)
{
    QRect box = label->contentsRect();
    if (label->frameWidth() > 0 && label->indent() < 0)
        box.adjust(QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2, 0, 0, 0);

    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    qreal top = 0;
    qreal widest = 0;
    qreal lastBaseline = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, top));
        widest = qMax(widest, line.naturalTextWidth());
        lastBaseline = top + line.ascent();
        top += line.height();
    }
    layout.endLayout();
    return widest <= box.width() && lastBaseline <= box.height();
}

// The parts of a font that show: face, size, weight and slant.
inline QString fontDescription(const QFont &font)
{
    return QStringLiteral("%1 %2px weight %3%4")
        .arg(font.family())
        .arg(font.pixelSize())
        .arg(font.weight())
        .arg(font.italic() ? QStringLiteral(" italic") : QString());
}
