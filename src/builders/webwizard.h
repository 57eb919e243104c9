#pragma once

#include <QString>

#include <array>

class Editor;
class Platform;
struct FileState;
struct SettingsValues;
struct TagState;

// The web wizard's input fields, as typed.
struct WebWizardFields {
    QString Title;
    QString Text;
    QString Hypertext;
    QString Url;
    QString ImageFile;
};

// The six elements the wizard inserts, in the order they must go in.
enum class WizardStep { HtmlTags, HeadAndTitle, BodyTags, Text, Hypertext, Image };
constexpr int WizardStepCount = 6;

// Which steps are done in this opening of the wizard; each step goes in
// at most once.
class WizardProgress {
public:
    bool IsDone(WizardStep step) const { return m_done[Index(step)]; }
    void MarkDone(WizardStep step) { m_done[Index(step)] = true; }

private:
    static int Index(WizardStep step) { return int(step); }
    std::array<bool, WizardStepCount> m_done{};
};

// What a step puts into the document: the caret moves forward, the HTML
// goes in at the caret and the caret moves back. The HTML step writes the
// whole text instead.
struct WizardInsertion {
    int CaretForward = 0;
    QString Html;
    int CaretBack = 0;
    bool WholeText = false;
};

// The insertion of a step built from the fields.
WizardInsertion BuildWizardInsertion(WizardStep step, const WebWizardFields &fields);

// Why a step may not go in yet: its message and the control (by name) that
// gets the focus after it, or nothing when every step before it is done.
struct WizardRefusal {
    QString Message;
    QString FocusField;
    bool Refused() const { return !Message.isEmpty(); }
};
WizardRefusal MissingStepBefore(WizardStep step, const WizardProgress &progress);

// Runs one step on the editor: shows the refusal and returns it, or inserts
// the step and marks it done. A step already done, or no editor, does
// nothing. The HTML step takes the undo snapshot before it replaces the
// text, so that Undo brings the old text back; every step is one undo step.
WizardRefusal RunWizardStep(WizardStep step, const WebWizardFields &fields,
                            WizardProgress &progress, Editor *editor, TagState &tags,
                            Platform &platform);

// The image page's browse: GIF files preselected, starting in the image
// folder. The chosen file's name without its folder, in its own case (file
// systems here tell case apart); nothing after a cancel.
QString BrowseForWizardImage(FileState &files, const SettingsValues &settings, Platform &platform);
