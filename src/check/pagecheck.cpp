/*
 * Combines markup validation and the link check into one report. ValidateMarkup finds the DOCTYPE,
 * chooses a catalog and DTD for it and runs the validator; when a step fails, it leaves a note in
 * place of the validation. CheckPage adds the link messages in either case and sorts the whole by
 * place.
 */
#include "check/pagecheck.h"

#include "check/doctype.h"
#include "check/dtdcatalog.h"
#include "check/linkcheck.h"
#include "check/markupvalidator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The type a page without a DOCTYPE is checked as: that of the program's
// own page skeletons.
const QString ImpliedPublicId = QStringLiteral("-//W3C//DTD HTML 3.2 Final//EN");

// Line and column 0 mean the page as a whole and sort ahead of real places, which start at 1.
CheckMessage PageNote(const QString &text)
{
    return CheckMessage{0, 0, CheckKind::Note, text};
}

// "HTML 4.01 Transitional" of "-//W3C//DTD HTML 4.01 Transitional//EN".
QString DtdName(const Doctype &doctype, const QString &dtdFile)
{
    const QString marker = QStringLiteral("//DTD ");
    // For "-//W3C//DTD HTML 4.01 Transitional//EN" the marker is at 6, so the name runs from 12 to
    // the "//" at 34. Without a closing "//" the rest of the identifier is taken.
    const int start = int(doctype.PublicId.indexOf(marker));
    if (start >= 0) {
        const int from = start + int(marker.size());
        const int end = int(doctype.PublicId.indexOf(QStringLiteral("//"), from));
        return doctype.PublicId.mid(from, end < 0 ? -1 : end - from);
    }
    return QFileInfo(dtdFile).fileName();
}

// The catalog that names the page's DTD, and the DTD; the catalogs of SGML
// HTML first, then those of XML.
struct DtdChoice {
    QString Catalog;
    QString Dtd;
    QString Problem;
};

// The first catalog that knows the DOCTYPE wins. One that cannot be read ends the search with its
// problem, so xml.soc is not tried after a failed sgml.soc.
DtdChoice ChooseDtd(const Doctype &doctype, const QString &folder)
{
    for (const char *name : {"sgml.soc", "xml.soc"}) {
        const DtdCatalog catalog = ReadDtdCatalog(QDir(folder).filePath(QLatin1String(name)));
        if (!catalog.Problem.isEmpty())
            return {catalog.Path, QString(),
                    QStringLiteral("The DTD catalog %1 could not be read: %2. The markup was not "
                                   "validated.")
                        .arg(QDir::toNativeSeparators(catalog.Path), catalog.Problem)};
        const QString dtd = catalog.DtdFor(doctype);
        if (!dtd.isEmpty())
            return {catalog.Path, dtd, QString()};
    }
    return {QString(), QString(),
            QStringLiteral("The DOCTYPE names no DTD that can be checked, so the markup was not "
                           "validated.")};
}

// Empty when the DTD opens. Trying it beforehand gives one clear note instead of leaving the
// failure to the parser.
QString UnreadableDtd(const QString &dtd)
{
    QFile file(dtd);
    if (file.open(QIODevice::ReadOnly))
        return QString();
    return QStringLiteral("The DTD %1 could not be read: %2. The markup was not validated.")
        .arg(QDir::toNativeSeparators(dtd), file.errorString());
}

// The markup's messages, and the name of the DTD it was validated with.
PageCheckReport ValidateMarkup(const QString &text, const QString &folder,
                               MarkupValidator &validator)
{
    PageCheckReport report;
    Doctype doctype = FindDoctype(text);
    MarkupValidator::Input input;
    if (!doctype.Present) {
        // The implied type is needed twice: here for the choice of the DTD, and in the prologue
        // for the parser, which sees only the text it is given.
        doctype.PublicId = ImpliedPublicId;
        input.Prologue =
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"%1\">").arg(ImpliedPublicId).toUtf8();
        report.Messages << PageNote(
            QStringLiteral("The page has no DOCTYPE; it was checked as HTML 3.2."));
    }
    if (doctype.NamesOutsideAddress) {
        report.Messages << PageNote(QStringLiteral(
            "The DOCTYPE names an address on the network, which is not fetched, so the markup "
            "was not validated."));
        return report;
    }
    const DtdChoice choice = ChooseDtd(doctype, folder);
    // Choice.Dtd is set only when there is no problem, so the DTD is opened only in that case.
    const QString problem = choice.Problem.isEmpty() ? UnreadableDtd(choice.Dtd) : choice.Problem;
    if (!problem.isEmpty()) {
        report.Messages << PageNote(problem);
        return report;
    }
    input.Page = text.toUtf8();
    input.Catalog = choice.Catalog;
    report.DtdName = DtdName(doctype, choice.Dtd);
    report.Messages << validator.Validate(input);
    return report;
}

bool ComesBefore(const CheckMessage &a, const CheckMessage &b)
{
    return a.Line != b.Line ? a.Line < b.Line : a.Column < b.Column;
}

} // namespace

QString InstalledDtdFolder()
{
    return QStringLiteral(TESSALY_DTD_FOLDER);
}

PageCheckReport CheckPage(const PageCheckRequest &request, MarkupValidator &validator)
{
    PageCheckReport report = ValidateMarkup(request.Text, request.DtdFolder, validator);
    report.Messages << CheckLinks(request.Text, request.PagePath);
    // A stable sort keeps messages at the same place in the order they were added: page notes stay
    // in sequence, and the validator's messages precede those about links.
    std::stable_sort(report.Messages.begin(), report.Messages.end(), ComesBefore);
    return report;
}
