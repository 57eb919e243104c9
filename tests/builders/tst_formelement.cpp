/*
 * Checks the HTML that the form builders return for form elements, options and the form's opening
 * tag, character by character, blanks and line ends included. Each _data function fills a table,
 * and Qt Test runs the function of the same name once per row. QFETCH finds a column by its name
 * and type, so both must agree with the addColumn calls.
 */
#include "builders/formelement.h"
#include "builders/formstart.h"

#include <QTest>

namespace {
// The message expected for a missing field in all failing rows but the password one, which has its
// own text.
const char *const Missing = "Please enter required attribute.";

// Every text field filled: form text "T", name "n", value "v", size "5",
// maximum length "9", source "s.gif", rows "4", columns "40".
FormElementFields EveryField(bool ticked)
{
    FormElementFields fields;
    fields.FormText = QStringLiteral("T");
    fields.Name = QStringLiteral("n");
    fields.Value = QStringLiteral("v");
    fields.Size = QStringLiteral("5");
    fields.MaxLength = QStringLiteral("9");
    fields.Source = QStringLiteral("s.gif");
    fields.Rows = QStringLiteral("4");
    fields.Columns = QStringLiteral("40");
    // One argument sets both marks. Text, image, submit and reset rows pass true to show that
    // neither mark gets into their HTML.
    fields.Checked = ticked;
    fields.Multiple = ticked;
    return fields;
}

// Only what a type cannot do without.
FormElementFields Fields(const QString &name, const QString &value = {}, const QString &source = {})
{
    FormElementFields fields;
    fields.Name = name;
    fields.Value = value;
    fields.Source = source;
    return fields;
}
} // namespace

// Lets the struct travel through the test table, which stores its cells by meta type.
Q_DECLARE_METATYPE(FormElementFields)

class tst_FormElement : public QObject {
    Q_OBJECT
private slots:
    void elementHtml_data();
    void elementHtml();
    void optionHtml_data();
    void optionHtml();
    void formStart_data();
    void formStart();
};

void tst_FormElement::elementHtml_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<FormElementFields>("fields");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("message");
    // Values must be streamed in the order of the columns. The plain C strings are stored as
    // QString, which is what QFETCH asks for, and a row without a message expects an empty one.
    const auto row = [](const char *name, const char *type, const FormElementFields &fields,
                        const char *html, const char *message = "") {
        QTest::newRow(name) << type << fields << html << message;
    };

    FormElementFields email = Fields(QStringLiteral("email"));
    email.Size = QStringLiteral("30");
    email.FormText = QStringLiteral("E-mail:");
    // Each attribute left out still leaves its separating blank: without VALUE there are two
    // blanks before SIZE, and without MAXLENGTH one before the closing bracket.
    row("text: name, size and form text", "Text", email,
        "E-mail: <INPUT TYPE=Text NAME=\"email\"  SIZE=\"30\" ><BR>\r\n");
    row("text: every field", "Text", EveryField(true),
        "T <INPUT TYPE=Text NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n");
    // The blank after the form text stays even when there is no text, and the three missing
    // attributes leave three blanks.
    row("text: name only", "Text", Fields(QStringLiteral("n")),
        " <INPUT TYPE=Text NAME=\"n\"   ><BR>\r\n");
    row("text without name", "Text", Fields({}), "", Missing);
    row("password: every field", "Password", EveryField(false),
        "T <INPUT TYPE=Password NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n");
    row("password: name only", "Password", Fields(QStringLiteral("n")),
        " <INPUT TYPE=Password NAME=\"n\"   ><BR>\r\n");
    // Here only SIZE is missing, between two attributes that are present, so the double blank
    // moves in front of MAXLENGTH.
    FormElementFields secret = Fields(QStringLiteral("pw"), QStringLiteral("x"));
    secret.MaxLength = QStringLiteral("8");
    row("password: name, value and maximum length", "Password", secret,
        " <INPUT TYPE=Password NAME=\"pw\" VALUE=\"x\"  MAXLENGTH=\"8\"><BR>\r\n");
    // Everything but the name is filled in, so the name alone causes the message.
    FormElementFields unnamed = EveryField(false);
    unnamed.Name.clear();
    row("password without name", "Password", unnamed, "", "Please enter Name text.");

    FormElementFields area = Fields(QStringLiteral("addr"));
    area.Rows = QStringLiteral("4");
    area.Columns = QStringLiteral("40");
    // The value has a line of its own between the tags, which stays as an empty line when there is
    // no value. Unlike the input types, a text area ends without a BR or a line end.
    row("textarea without value: an empty line", "Textarea", area,
        " <TEXTAREA  NAME=\"addr\" ROWS=4 COLS=40>\r\n\r\n</TEXTAREA>");
    row("textarea: every field", "Textarea", EveryField(false),
        "T <TEXTAREA  NAME=\"n\" ROWS=4 COLS=40>\r\nv\r\n</TEXTAREA>");
    FormElementFields home = area;
    home.Value = QStringLiteral("Home");
    row("textarea: value, no form text", "Textarea", home,
        " <TEXTAREA  NAME=\"addr\" ROWS=4 COLS=40>\r\nHome\r\n</TEXTAREA>");
    // This copy and the next start from the complete area and drop one field each, so each row
    // proves that its field is required on its own.
    FormElementFields noColumns = area;
    noColumns.Columns.clear();
    row("textarea without columns", "Textarea", noColumns, "", Missing);
    FormElementFields noRows = area;
    noRows.Rows.clear();
    row("textarea without rows", "Textarea", noRows, "", Missing);
    row("textarea without name", "Textarea", Fields({}), "", Missing);

    // For a checkbox or radio button the form text follows the tag, with no blank between them.
    FormElementFields news = Fields(QStringLiteral("news"), QStringLiteral("yes"));
    news.FormText = QStringLiteral("Send news");
    news.Checked = true;
    row("checkbox ticked", "Checkbox", news,
        "<INPUT TYPE=Checkbox NAME=\"news\" VALUE=\"yes\" CHECKED>Send news<BR>\r\n");
    row("radio ticked", "Radio", news,
        "<INPUT TYPE=Radio NAME=\"news\" VALUE=\"yes\" CHECKED>Send news<BR>\r\n");
    // The rows above already hold their own copies of the fields, so this changes only the rows
    // that follow. Without CHECKED its separating blank remains.
    news.Checked = false;
    row("checkbox unticked", "Checkbox", news,
        "<INPUT TYPE=Checkbox NAME=\"news\" VALUE=\"yes\" >Send news<BR>\r\n");
    row("radio unticked", "Radio", news,
        "<INPUT TYPE=Radio NAME=\"news\" VALUE=\"yes\" >Send news<BR>\r\n");
    row("radio: name and value only", "Radio",
        Fields(QStringLiteral("pie"), QStringLiteral("cake")),
        "<INPUT TYPE=Radio NAME=\"pie\" VALUE=\"cake\" ><BR>\r\n");
    // Name and value are both required here: this row lacks the value, the next one the name.
    row("checkbox without value", "Checkbox", Fields(QStringLiteral("n")), "", Missing);
    row("radio without name", "Radio", Fields({}, QStringLiteral("v")), "", Missing);

    // Only the opening tag is expected, on a line of its own. SIZE and MULTIPLE bring their own
    // blanks, so leaving them out leaves no gap, unlike in the text inputs.
    row("select: name only", "Select", Fields(QStringLiteral("pie")),
        "\r\n<SELECT NAME=\"pie\">\r\n");
    row("select: every field", "Select", EveryField(true),
        "T\r\n<SELECT NAME=\"n\" SIZE=\"5\" MULTIPLE>\r\n");
    row("select without name", "Select", Fields({}), "", Missing);

    row("image", "Image", Fields(QStringLiteral("go"), {}, QStringLiteral("go.gif")),
        "<INPUT TYPE=Image NAME=\"go\" SRC=\"go.gif\"><BR>\r\n");
    row("image: no form text, value or size", "Image", EveryField(true),
        "<INPUT TYPE=Image NAME=\"n\" SRC=\"s.gif\"><BR>\r\n");
    // The name is given, so the missing source alone is refused.
    row("image without source", "Image", Fields(QStringLiteral("go")), "", Missing);

    row("hidden", "Hidden", EveryField(false),
        "<INPUT TYPE=Hidden NAME=\"n\" VALUE=\"v\"><BR>\r\n");
    row("hidden: name and value only", "Hidden", Fields(QStringLiteral("id"), QStringLiteral("7")),
        "<INPUT TYPE=Hidden NAME=\"id\" VALUE=\"7\"><BR>\r\n");
    row("hidden without value", "Hidden", Fields(QStringLiteral("n")), "", Missing);

    // Submit requires nothing: with no name and no value just their two blanks remain, and no
    // message is expected.
    row("submit: nothing filled in", "Submit", {}, "<INPUT TYPE=Submit  ><BR>\r\n");
    row("submit: every field", "Submit", EveryField(true),
        "<INPUT TYPE=Submit NAME=\"n\" VALUE=\"v\"><BR>\r\n");

    // Reset differs from the other inputs: its type is written in capitals and no BR follows.
    row("reset with value", "Reset", Fields({}, QStringLiteral("Clear")),
        "<INPUT TYPE=RESET VALUE=\"Clear\">\r\n");
    row("reset without value", "Reset", Fields({}), "<INPUT TYPE=RESET >\r\n");
    row("reset: no name", "Reset", EveryField(true), "<INPUT TYPE=RESET VALUE=\"v\">\r\n");

    // An unknown type gives neither HTML nor a message; the lower-case "text" in the next row
    // counts as unknown too.
    row("no type chosen", "", EveryField(true), "");
    row("type words are exact", "text", EveryField(true), "");
}

void tst_FormElement::elementHtml()
{
    QFETCH(QString, type);
    QFETCH(FormElementFields, fields);
    QFETCH(QString, html);
    QFETCH(QString, message);
    const FormElementHtml element = BuildFormElementHtml(type, fields);
    // Both results are compared in every row, so a refused element must also return no HTML and an
    // accepted one no message.
    QCOMPARE(element.Html, html);
    QCOMPARE(element.Message, message);
}

void tst_FormElement::optionHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("html");
    // An option gets no closing tag, and an empty value leaves out the whole VALUE attribute
    // together with its blank.
    QTest::newRow("text only") << "Apple Pie"
                               << "" << false << "<OPTION>Apple Pie\r\n";
    QTest::newRow("value and selected")
        << "Apple Pie"
        << "apple" << true << "<OPTION VALUE=\"apple\" SELECTED>Apple Pie\r\n";
    QTest::newRow("selected without value") << "Cake"
                                            << "" << true << "<OPTION SELECTED>Cake\r\n";
}

void tst_FormElement::optionHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(bool, selected);
    QFETCH(QString, html);
    QCOMPARE(BuildOptionHtml(text, value, selected), html);
}

void tst_FormElement::formStart_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("html");
    const QString noMethod = QStringLiteral("Choose a Form Method.");
    const QString noAction = QStringLiteral("Input a Form Action in the text box.");
    QTest::newRow("post") << "POST"
                          << "/cgi-bin/mail" << QStringList{}
                          << "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail\">\r\n";
    QTest::newRow("get") << "GET"
                         << "find" << QStringList{} << "<FORM METHOD=\"GET\" ACTION=\"find\">\r\n";
    // One missing field is enough to suppress the HTML. With both missing, the last row expects
    // both messages, the method's first.
    QTest::newRow("no method") << ""
                               << "find" << QStringList{noMethod} << "";
    QTest::newRow("no action") << "GET"
                               << "" << QStringList{noAction} << "";
    QTest::newRow("neither: both messages") << ""
                                            << "" << QStringList{noMethod, noAction} << "";
}

void tst_FormElement::formStart()
{
    QFETCH(QString, method);
    QFETCH(QString, action);
    QFETCH(QStringList, messages);
    QFETCH(QString, html);
    const FormStartHtml start = BuildFormStart(method, action);
    // A failed comparison leaves the function, so wrong messages are reported before the HTML is
    // looked at.
    QCOMPARE(start.Messages, messages);
    QCOMPARE(start.Html, html);
}

// Needs no GUI, as the builders only return text. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_FormElement)
#include "tst_formelement.moc"
