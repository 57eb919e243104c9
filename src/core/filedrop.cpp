/*
 * Turns the name of a dropped file into an anchor or an image tag, chosen by its ending, and puts
 * it at the editor's selection.
 */
#include "core/filedrop.h"

#include "core/editor.h"
#include "core/undostep.h"

namespace {
bool EndsWithAnyOf(const QString &fileName, std::initializer_list<QLatin1String> endings)
{
    // Four characters take in the dot of ".htm" but not that of ".html", hence the candidate
    // "html". A shorter name is compared whole.
    const QString ending = fileName.right(4);
    for (const QLatin1String &candidate : endings) {
        if (ending == candidate)
            return true;
    }
    return false;
}

void InsertAnchorFor(Editor &editor, const QString &fileName)
{
    const QString opening =
        QStringLiteral("<A HREF=\"") + FileNameInAttribute(fileName) + QStringLiteral("\">");
    const QString closing = QStringLiteral("</A>");
    const QString selection = editor.SelText();
    // Read the selection before this point, as SetSelText replaces it. The bracket closes when the
    // function returns.
    UndoStep step(&editor);
    editor.SetSelText(opening + selection + closing);
    // The caret stands after "</A>", so four characters back puts it between the tags.
    if (selection.isEmpty())
        editor.SetSelStart(editor.SelStart() - int(closing.size()));
}
} // namespace

QString FileNameInAttribute(const QString &fileName)
{
    QString value = fileName;
    return value.replace(QLatin1Char('"'), QLatin1String("%22"));
}

QString ImageTagFor(const QString &fileName)
{
    return QStringLiteral("<IMG SRC=\"") + FileNameInAttribute(fileName) + QStringLiteral("\">");
}

void DropFileOnEditor(Editor *editor, const QString &fileName)
{
    if (!editor)
        return;
    if (EndsWithAnyOf(fileName, {QLatin1String(".htm"), QLatin1String("html")}))
        InsertAnchorFor(*editor, fileName);
    else if (EndsWithAnyOf(fileName, {QLatin1String(".jpg"), QLatin1String(".gif")}))
        editor->SetSelText(ImageTagFor(fileName));
    editor->SetFocus();
}
