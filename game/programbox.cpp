#include "game/programbox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Whether a block from first to last, both included, is longer than the limit.
bool anyLonger(QTextBlock block, const QTextBlock &last, int limit)
{
    for (; block.isValid(); block = block.next()) {
        if (block.length() - 1 > limit)
            return true;
        if (block == last)
            break;
    }
    return false;
}

// Whether a line of a text is longer than the limit.
bool anyLonger(const QString &text, int limit)
{
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')
            || text[i] == QChar::ParagraphSeparator || text[i] == QChar::LineSeparator) {
            if (i - lineStart > limit)
                return true;
            lineStart = i + 1;
        }
    }
    return false;
}

} // namespace

ProgramBox::ProgramBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The document reports a change before it lays the change out, so a long
    // line is laid out in the quick mode from the start.
    connect(document(), &QTextDocument::contentsChange, this, &ProgramBox::contentsChange);
}

bool ProgramBox::wrapsAnywhere() const
{
    return wordWrapMode() == QTextOption::WrapAnywhere;
}

void ProgramBox::insertFromMimeData(const QMimeData *source)
{
    // A long line pasted in switches the box before it arrives, so it is laid
    // out once rather than once per mode.
    if (!wrapsAnywhere() && source->hasText() && anyLonger(source->text(), longLine))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}

void ProgramBox::contentsChange(int from, int, int added)
{
    const QTextDocument *doc = document();
    bool anywhere;
    if (wrapsAnywhere()) {
        // Any change may have cut or removed the long line: look at them all.
        anywhere = anyLonger(doc->firstBlock(), doc->lastBlock(), longLine);
    } else {
        anywhere = anyLonger(doc->findBlock(from), doc->findBlock(from + added), longLine);
    }
    if (anywhere != wrapsAnywhere())
        setWordWrapMode(anywhere ? QTextOption::WrapAnywhere
                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
}
