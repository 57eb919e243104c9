#pragma once

#include <QObject>

class QsciScintilla;

// The line-number margin of an edit control: hidden, or as wide as the
// widest number of the text's lines needs, following the line count.
class LineNumberMargin : public QObject {
    Q_OBJECT
public:
    explicit LineNumberMargin(QsciScintilla &control);

    void Show(bool shown);
    bool IsShown() const { return m_shown; }

private:
    void Fit();

    QsciScintilla &m_control;
    bool m_shown = false;
    int m_digits = 0;
};
