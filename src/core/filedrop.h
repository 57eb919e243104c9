#pragma once

#include <QString>

class Editor;

// A file name as the value of a quoted SRC or HREF attribute: a double
// quote in the name would end the value early, so it is written "%22".
QString FileNameInAttribute(const QString &fileName);

// The image tag for a file name: <IMG SRC="name">.
QString ImageTagFor(const QString &fileName);

// A file dragged from the file browser pane and dropped on a document's
// editor. Its last four characters, compared with case, decide: ".htm" or
// "html" puts an anchor around the selection (an empty anchor with the
// caret between its tags when nothing is selected), ".jpg" or ".gif"
// replaces the selection with an image tag, anything else inserts nothing.
// The editor gets the focus in every case. Does nothing without an editor.
void DropFileOnEditor(Editor *editor, const QString &fileName);
