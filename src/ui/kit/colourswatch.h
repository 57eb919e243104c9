#pragma once

#include <QPushButton>

// The caption colour that reads best on a background: black on light
// colours, white on dark ones, by the colour's luminance as the eye sees it
// (green is lighter than blue at the same strength).
QColor ReadableTextColour(const QColor &background);

// An outlined box in a colour field's colour that opens the colour chooser.
// It is a push button, so Tab reaches it and Space or Enter presses it just
// as a click does; pressing it emits clicked(). Its caption is drawn in
// ReadableTextColour of its colour. A screen reader names it after the
// field whose colour it chooses: "Select text color".
class ColourSwatch : public QPushButton {
    Q_OBJECT
public:
    ColourSwatch(const char *name, const QString &caption, const QWidget *field, QWidget *parent);

    // Shows the colour as the palette's Window and Button colours, and the
    // caption in the colour that reads on it.
    void SetColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
};
