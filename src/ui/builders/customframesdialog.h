#pragma once

#include "ui/kit/centreddialog.h"

#include <array>

class Editor;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TemplateSketch;
struct AppContext;
struct TemplateFramesetFields;

// "Custom-Made Frames": a three-page wizard. Page 0 picks one of the ten
// ready-made layouts, page 1 takes the URLs of its frames, page 2 tells
// what was left at its defaults; "Done" writes the template's frameset.
class CustomFramesDialog : public CentredDialog {
    Q_OBJECT
public:
    CustomFramesDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // The page shown: 0, 1 or 2.
    int Page() const { return m_page; }

    TemplateFramesetFields Fields() const;
    void SetFields(const TemplateFramesetFields &fields);

private:
    QWidget *BuildTemplatePage();
    QGroupBox *BuildUrlFrame();
    QWidget *BuildNote();
    QGroupBox *BuildSketchFrame();
    QGroupBox *BuildDescriptionFrame();
    QLayout *BuildButtons();
    std::array<QComboBox *, 4> UrlBoxes() const;

    void ShowTemplate(int number);
    void ShowPage(int page);
    void Next();
    void Previous();

    AppContext &m_context;
    Editor *m_editor;
    QFormLayout *m_urlRows = nullptr;
    int m_page = 0;

    QStackedWidget *Pages;
    QLabel *ListCaption;
    QListWidget *TemplateList;
    QGroupBox *UrlFrame;
    QComboBox *TopUrlBox;
    QComboBox *MainUrlBox;
    QComboBox *BottomUrlBox;
    QComboBox *SideMenuUrlBox;
    QWidget *Note;
    QGroupBox *SketchFrame;
    TemplateSketch *Sketch;
    QGroupBox *DescriptionFrame;
    QLabel *DescriptionLabel;
    QPushButton *PreviousButton;
    QPushButton *NextButton;
    QPushButton *CancelButton;
};

// The "Custom-made Frames templates" way of the chooser "Frames".
void ShowCustomFrames(AppContext &context, Editor *activeEditor, QWidget *parent);
