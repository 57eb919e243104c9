#pragma once

#include <QFrame>

#include <array>

class QLabel;

// The layout sketch of "Custom-Made Frames": white boxes captioned "Top
// Banner", "Main Content", "Bottom Banner" and "Side Menu Bar", of which
// only those of the chosen template show, placed as it splits the page.
class TemplateSketch : public QFrame {
    Q_OBJECT
public:
    explicit TemplateSketch(QWidget *parent = nullptr);

    void ShowTemplate(int number);
    // The box of a frame, in the order of TemplateFrame.
    QLabel *Box(int frame) const { return m_boxes[std::size_t(frame)]; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceBoxes();

    std::array<QLabel *, 4> m_boxes{};
    int m_template = 0;
};
