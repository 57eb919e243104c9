#pragma once

#include <QGroupBox>

class QStackedWidget;

// The "Preview/Example" frame of the form maker: a sample of the element
// type chosen, drawn with real controls that only illustrate. They take no
// focus and no clicks, and nothing of them is ever written.
class FormSampleFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit FormSampleFrame(const char *name, QWidget *parent);

    // The sample of the type; an empty frame for a type without one.
    void ShowSample(const QString &type);
    // The type whose sample shows, or "" while the frame is empty.
    QString SampleType() const;

private:
    QStackedWidget *m_samples;
};
