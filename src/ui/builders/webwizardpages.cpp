/*
 * Keeps the wizard's explanations in one fixed array and hands them out by page number.
 * WizardPageText checks the number against the limits in the header, turns it into a zero-based
 * index and returns the entry, while PageTexts owns the array and builds it on first use. The
 * array's length is LastWizardPage, so that limit, the texts and their order have to change
 * together.
 */
#include "ui/builders/webwizardpages.h"

#include <array>

namespace {
// Returns a reference, so that looking up one page does not copy the whole array; the array lasts
// until the program ends, so the reference stays valid.
const std::array<QString, LastWizardPage> &PageTexts()
{
    // A text's place in the list is its page number less one: the HTML text stands second and is
    // page 2. An entry too many does not compile, but a missing one does, and leaves the last page
    // with a null string. Neighbouring literals are joined without a gap, so each piece that
    // continues a sentence ends in its own spaces, and a line break appears only where \n is
    // written. Some texts refer to the controls beneath them, such as the Insert Image Code button
    // of page 7, so a change to those controls may call for a change here.
    static const std::array<QString, LastWizardPage> texts{
        QStringLiteral(
            "Welcome to Web Wizard.  The easy way to create simple Web pages.  This will help "
            "you understand some of the basic elements of a Web page and get you on your way to "
            "creating pages quickly and effectively.  This is mainly for beginners."),
        QStringLiteral(
            "The main elements of a well written HTML document are not required, but it is good "
            "practice to include them in all of your documents.  We'll start by discussing the "
            "<HTML> tag.  This tag (code) should be placed at the very beginning of your "
            "document to inform the Web browser that this document is an HTML document.  The "
            "entire document should end with a </HTML> tag to close the document and tell the "
            "browser that the HTML document has ended.  PRESS THE KEY BELOW TO INSERT THE "
            "CODE."),
        QStringLiteral(
            "The next important tag which belongs in the beginning of an HTML document within "
            "the <HTML> tags is the <HEAD> element.  This describes to the browser any heading "
            "properties that the document has, such as the document title.  The document title "
            "is specified using the <TITLE> tags located within the <HEAD> tags.  The title "
            "does not appear in the Web page itself.  It is a reference to the name of the Web "
            "page.  IN THE BOX BELOW TYPE THE TITLE OF YOUR DOCUMENT AND THEN CLICK ON THE "
            "BUTTON TO INSERT IT."),
        QStringLiteral(
            "The <BODY> tags surround the part of the HTML document that the user will see when "
            "browsing your Web page.  All of the text and HTML codes that make up your Web page "
            "will be placed between these tags.  This main part is considered to be the BODY of "
            "the document.  You could type a title within these BODY tags in addition to the "
            "HEAD TITLE, and the BODY title will appear on your Web page.  Normally, anything "
            "outside the body tags will not be interpreted by the browser and therefore will "
            "not be seen by anyone browsing your Web page.  Click on the Insert <BODY> tags "
            "button below."),
        QStringLiteral(
            "Type a sentence or paragraph that you would like to appear in your Web page."),
        QStringLiteral(
            "Hypertext is text that is highlighted on the screen to show the user that he/she "
            "can click on it.  When they click on hypertext, they are linked to another Web "
            "page, site, location, sound, or picture.  The code for hypertext is very simple.  "
            "It includes two things: the text which the user will see and the location that "
            "the text will link to.  For example,  if the word \"bird\" were to be linked to "
            "another Web page about birds, the code would look like this:\n"
            "<A HREF=\"http://www.example.com/index.html\"> bird</A>.\n"
            "The A HREF code tells the browser to link to the location in quotes if the word "
            "\"bird\" is clicked on.  In the text box below, enter in a word that you would "
            "like to be hypertext, and in the following box enter in the Web page location of "
            "the linked site."),
        QStringLiteral(
            "A Web page without graphics can be a little boring.  Images can be an attractive "
            "part of your Web page, and will keep people coming back for more.  Presently, GIF "
            "images and bitmap (BMP) formatted images can be included in Web pages.  If the "
            "filename of an image of a bird is \"bird.gif\", the HTML code to insert it into "
            "your Web page would be: <IMG SRC=\"bird.gif\">\n"
            "The IMG tag tells the browser that it should display an image, and the source "
            "(SRC) of that image is the file \"bird.gif\". Other attributes are available for "
            "the IMG tag.  In the text box below, type the filename of an image file you would "
            "like to include in your Web page, then click the Insert Image Code button."),
        QStringLiteral(
            "Congratulations!!!  You have created a simple Web page for yourself.  You have "
            "learned the basic elements of a Web page, and you understand the basic layout of "
            "an HTML document.  You can continue working on the document yourself and view it "
            "with your browser to see how it looks!  Have FUN!!"),
    };
    return texts;
}
} // namespace

// Takes any int, so a caller may ask for a page without checking it first. The returned string
// shares its characters with the array's entry, which makes the copy cheap.
QString WizardPageText(int page)
{
    // Pages 0 and 9 both end here with a null string. The test has to come before the lookup,
    // because operator[] of std::array does not check its index, and page 0 would turn into -1 and
    // then into a huge std::size_t.
    if (page < FirstWizardPage || page > LastWizardPage)
        return {};
    // Page 1 reads index 0 and page 8 reads index 7, the last one.
    return PageTexts()[std::size_t(page - FirstWizardPage)];
}
