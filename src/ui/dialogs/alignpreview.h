#pragma once

#include "dialogs/inlineimage.h"

#include <QWidget>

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

// The wrapped label "Label12" beside a preview, as high as the longest
// description of the alignments needs, so the dialog keeps its size.
QLabel *MakeDescriptionLabel(const std::vector<ImageAlignment> &alignments, QWidget *parent);
