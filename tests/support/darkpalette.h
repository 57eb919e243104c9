#pragma once

#include <QApplication>
#include <QPalette>

// A desktop palette as a dark theme gives it: light text on dark ground,
// and a selection of its own.
inline QPalette DarkPalette()
{
    QPalette palette;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, QColor(53, 53, 53));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(role, QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return palette;
}

// The application's palette for the time of one test, then the one before.
class PaletteInUse {
public:
    explicit PaletteInUse(const QPalette &palette) { QApplication::setPalette(palette); }
    ~PaletteInUse() { QApplication::setPalette(m_before); }
    PaletteInUse(const PaletteInUse &) = delete;
    PaletteInUse &operator=(const PaletteInUse &) = delete;

private:
    QPalette m_before = QApplication::palette();
};
