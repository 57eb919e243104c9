#pragma once

#include <QString>

class Document;
class DocumentHost;
class DocumentTable;

// Every document window opens through these, so that the first document
// enables the document tools and each new one takes the lowest free slot.

// An empty "Untitled:" document in the lowest free slot.
Document &OpenUntitledDocument(DocumentHost &host, DocumentTable &documents);
// An empty document for a file, captioned with its path (a page template
// is untitled).
Document &OpenFileDocument(DocumentHost &host, DocumentTable &documents, const QString &path);
// The first document at start-up, in slot 1, which the fresh table holds.
Document &OpenStartupDocument(DocumentHost &host);
