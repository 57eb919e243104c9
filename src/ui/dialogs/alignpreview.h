#pragma once

#include "dialogs/inlineimage.h"

#include <QGroupBox>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

// The picture of an image alignment: a red box for an item already on the
// line, a blue box for the new image placed beside it as the alignment
// means, and the neighbouring text on its baseline. Empty for "None".
class AlignPreview : public QWidget {
    Q_OBJECT
public:
    explicit AlignPreview(QWidget *parent = nullptr);

    void SetPlacement(AlignPlacement placement);
    AlignPlacement Placement() const { return m_placement; }

    // Where the boxes and the text stand; an empty rectangle for a box
    // that is not drawn.
    QRect ItemBox() const;
    QRect ImageBox() const;
    QRect TextBox() const;
    QString NeighbouringText() const;
    int Baseline() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool AtMargin() const;
    int ImageTop() const;

    AlignPlacement m_placement = AlignPlacement::None;
};

// The "Align Preview" frame of a dialog with an alignment list: the
// picture, the legend of the red box and of the blue box, and the chosen
// alignment's description. All four show for an alignment that places the
// new item and hide for "None", keeping their place so the dialog keeps
// its size.
class AlignPreviewFrame : public QGroupBox {
public:
    // The frame takes `preview` (the picture, which may draw more on the
    // blue box) as its child.
    AlignPreviewFrame(AlignPreview *preview, const QString &newItemLegend,
                      const std::vector<ImageAlignment> &alignments, QWidget *parent);

    void Show(const ImageAlignment &alignment);

private:
    std::array<QWidget *, 4> Parts() const;

    AlignPreview *Preview;
    QLabel *ItemLegend;
    QLabel *NewItemLegend;
    QLabel *Description;
};
