#pragma once

#include <QPlainTextEdit>

// The program box: a multi-line text box without scroll bars that wraps its
// lines at word boundaries, and breaks a word wider than the box anywhere, as a
// player expects. While one of its lines is longer than longLine characters
// every line wraps anywhere instead: laying out a long line word by word costs
// the square of its length, and a pasted line of a megabyte would take minutes.
class ProgramBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ProgramBox(QWidget *parent = nullptr);

    static constexpr int longLine = 4096;

    // Whether a line longer than longLine has the box wrapping anywhere.
    bool wrapsAnywhere() const;

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    void contentsChange(int from, int removed, int added);
};
