/*
 * Builds the pieces of a simple web page and puts them into the editor one step at a time.
 * RunWizardStep checks a step against the shared WizardProgress, has BuildWizardInsertion make the
 * HTML with its caret moves, and then either replaces the whole text or inserts at the caret. The
 * caret offsets assume that the caret still stands where the previous step left it, so the HTML
 * strings and the offsets have to be changed together.
 */
#include "builders/webwizard.h"

#include "core/editor.h"
#include "core/lineend.h"
#include "core/platform.h"
#include "core/taginsertion.h"
#include "core/undostep.h"
#include "files/browsefile.h"
#include "settings/settingsvalues.h"

#include <algorithm>
#include <vector>

namespace {
const QString WizardImageFilter =
    QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|"
                   "JPEG Files (*.jpg)|*.jpg");
// Counts from 1 through the name and pattern pairs of WizardImageFilter, where the GIF pair is the
// second; reordering the filter means changing this number too.
constexpr int GifFilesEntry = 2;

QString HtmlTags()
{
    return QStringLiteral("<HTML>") + CrLf.repeated(7) + QStringLiteral("</HTML>");
}

QString HeadAndTitle(const QString &title)
{
    return QStringLiteral("<HEAD>") + CrLf + QStringLiteral("<TITLE> ") + title +
           QStringLiteral(" </TITLE>") + CrLf + QStringLiteral("</HEAD>");
}

QString BodyTags()
{
    return QStringLiteral("<BODY>") + CrLf.repeated(4) + QStringLiteral("</BODY>");
}

QString Link(const QString &url, const QString &text)
{
    return QStringLiteral("<A HREF=\"") + url + QStringLiteral("\">") + text +
           QStringLiteral("</A>") + CrLf;
}

QString Image(const QString &file)
{
    return QStringLiteral("<IMG SRC=\"") + file + QStringLiteral("\">");
}

// The steps that must be done before a step, with the message it gives
// when one is missing and the control that gets the focus then.
struct StepRequirement {
    std::vector<WizardStep> Before;
    QString Message;
    QString FocusField;
};

const std::array<StepRequirement, WizardStepCount> &Requirements()
{
    using S = WizardStep;
    // Indexed by the numeric value of the step, so the rows must stay in the order of WizardStep.
    // From Text on, each row names just the step before it. That is enough because RunWizardStep
    // marks a step done only after its own requirements were met: Text asks for BodyTags, which in
    // turn asked for the first two steps.
    static const std::array<StepRequirement, WizardStepCount> requirements{{
        {{}, {}, {}},
        {{S::HtmlTags},
         QStringLiteral("Go to Previous Web Wizard screen and insert <HTML></HTML> tags before "
                        "inserting the Title."),
         QStringLiteral("Text1")},
        {{S::HtmlTags, S::HeadAndTitle},
         QStringLiteral("Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> "
                        "tags before inserting the BODY tags."),
         {}},
        {{S::BodyTags},
         QStringLiteral("Go to Previous Web Wizard screens and insert required HTML tags before "
                        "inserting the text."),
         QStringLiteral("Text2")},
        {{S::Text},
         QStringLiteral("Go to Previous Web Wizard screens and insert required HTML tags before "
                        "inserting the hypertext."),
         QStringLiteral("Text3")},
        {{S::Hypertext},
         QStringLiteral("Go to Previous Web Wizard screens and insert required HTML tags before "
                        "inserting the image."),
         QStringLiteral("Text4")},
    }};
    return requirements;
}

void ReplaceWholeText(Editor &editor, TagState &tags, const QString &text)
{
    SaveUndoSnapshot(tags, &editor);
    editor.SetText(text);
    editor.SetSelStart(0);
}

void InsertAtCaret(Editor &editor, const WizardInsertion &insertion)
{
    UndoStep step(&editor);
    editor.SetSelStart(editor.SelStart() + insertion.CaretForward);
    editor.SetSelText(insertion.Html);
    // The lower bound of 0 keeps a large CaretBack from producing a negative position.
    editor.SetSelStart(std::max(0, editor.SelStart() - insertion.CaretBack));
}
} // namespace

WizardInsertion BuildWizardInsertion(WizardStep step, const WebWizardFields &fields)
{
    switch (step) {
    case WizardStep::HtmlTags: return {0, HtmlTags(), 0, true};
    // The offsets count a CR LF as two characters: from the start of the text, 10 passes the
    // opening HTML tag (6) and two line ends (4).
    case WizardStep::HeadAndTitle: return {10, HeadAndTitle(fields.Title), 0, false};
    // Counted from the end of the inserted tags, 13 back passes the closing BODY tag (7) and three
    // line ends (6), which leaves the line after the opening BODY tag, ready for the Text step.
    case WizardStep::BodyTags: return {4, BodyTags(), 13, false};
    case WizardStep::Text: return {0, fields.Text + CrLf, 0, false};
    case WizardStep::Hypertext: return {0, Link(fields.Url, fields.Hypertext), 0, false};
    case WizardStep::Image: return {0, Image(fields.ImageFile), 0, false};
    }
    return {};
}

WizardRefusal MissingStepBefore(WizardStep step, const WizardProgress &progress)
{
    const StepRequirement &requirement = Requirements()[std::size_t(step)];
    // For a step without requirements any_of runs over an empty list and gives false, so HtmlTags
    // is never refused.
    const bool missing =
        std::any_of(requirement.Before.begin(), requirement.Before.end(),
                    [&progress](WizardStep before) { return !progress.IsDone(before); });
    if (!missing)
        return {};
    return {requirement.Message, requirement.FocusField};
}

WizardRefusal RunWizardStep(WizardStep step, const WebWizardFields &fields,
                            WizardProgress &progress, Editor *editor, TagState &tags,
                            Platform &platform)
{
    // The empty refusal returned here looks the same to the caller as a successful insertion.
    if (!editor || progress.IsDone(step))
        return {};
    const WizardRefusal refusal = MissingStepBefore(step, progress);
    if (refusal.Refused()) {
        platform.ShowMessage(refusal.Message);
        return refusal;
    }
    const WizardInsertion insertion = BuildWizardInsertion(step, fields);
    if (insertion.WholeText)
        ReplaceWholeText(*editor, tags, insertion.Html);
    else
        InsertAtCaret(*editor, insertion);
    // Marked only after the insertion, so a refused step can be run again once the earlier ones
    // are in.
    progress.MarkDone(step);
    return {};
}

QString BrowseForWizardImage(FileState &files, const SettingsValues &settings, Platform &platform)
{
    return BrowsedName(
        BrowseFileIn(files, platform, WizardImageFilter, GifFilesEntry, settings.ImageDirectory));
}
