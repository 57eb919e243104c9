/*
 * Cascades or tiles the visible windows of an MDI area that are not minimised, or lines up the
 * minimised ones along its bottom edge.
 */
#include "ui/host/windowarrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// Creation order keeps the layout independent of which window is active.
QList<QMdiSubWindow *> Windows(QMdiArea *area, bool minimised)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && window->isMinimized() == minimised)
            windows.append(window);
    }
    return windows;
}

void Tile(QMdiArea *area, bool stacked)
{
    const QList<QMdiSubWindow *> windows = Windows(area, false);
    if (windows.isEmpty())
        return;
    const QRect client = area->viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *window = windows[i];
        // A maximised window has to become normal before it takes a tile's geometry.
        window->showNormal();
        if (stacked) {
            // Whole pixels only: three windows in a height of 500 get 166 each, and 2 pixels stay
            // free at the bottom.
            const int height = client.height() / count;
            window->setGeometry(0, i * height, client.width(), height);
        } else {
            const int width = client.width() / count;
            window->setGeometry(i * width, 0, width, client.height());
        }
    }
}

void ArrangeIcons(QMdiArea *area)
{
    const QRect client = area->viewport()->rect();
    int left = 0;
    int row = 0;
    for (QMdiSubWindow *window : Windows(area, true)) {
        const QSize size = window->size();
        // In a width of 500, the third window of width 200 would end at 600 and starts a new row.
        // One wider than the area stays first in its row.
        if (left > 0 && left + size.width() > client.width()) {
            left = 0;
            ++row;
        }
        // Rows grow upwards: in a height of 400, windows 30 high sit at 370, then 340.
        window->move(left, client.height() - (row + 1) * size.height());
        left += size.width();
    }
}
} // namespace

void ArrangeSubWindows(QMdiArea *area, Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::Cascade:
        for (QMdiSubWindow *window : Windows(area, false))
            window->showNormal();
        area->cascadeSubWindows();
        break;
    case Arrangement::TileHorizontally: Tile(area, true); break;
    case Arrangement::TileVertically: Tile(area, false); break;
    case Arrangement::Icons: ArrangeIcons(area); break;
    }
}
