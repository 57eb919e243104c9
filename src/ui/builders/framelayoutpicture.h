#pragma once

#include <QWidget>

#include <array>

// The white picture of the page in "Frame Maker", with the four thick blue
// divider lines: the two row dividers lie across it at their percent of its
// height, the two column dividers at their percent of its width. At 0 a line
// lies on the picture's top or left edge. It only illustrates.
class FrameLayoutPicture : public QWidget {
    Q_OBJECT
public:
    explicit FrameLayoutPicture(QWidget *parent = nullptr);

    // `divider` is 0 or 1; `percent` 0 to 100.
    void SetRowDivider(int divider, int percent);
    void SetColumnDivider(int divider, int percent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<int, 2> m_rows{};
    std::array<int, 2> m_columns{};
};
