/*
 * Checks how the HTML that a script wrote for a report becomes a complete page with signature
 * boxes. Assemble parses the text, wraps the body and fills the signature areas; ToHtml writes out
 * the present state; Refresh changes the boxes of the same report object. The results are compared
 * as text, so the order of attributes, the quotes and the escaping all count.
 */
#include "ui/pages/kinds/wizard/steps/report/HtmlReportDocument.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The page without its three fixed elements, which are long and the same for every report.
QString WithoutResources(QString html) {
    // Matches each element's content by its exact text, so this also relies on ToHtml writing it
    // unchanged. Escaped or reformatted content would stay in the page and fail the full
    // comparison.
    for (const QString& fixed :
         {HtmlReportDocument::FontStyle(), HtmlReportDocument::ReportStyle(), HtmlReportDocument::ReportScript()})
        html.replace(fixed, u"..."_s);
    return html;
}

// The tests compare this as text and never draw it.
const QString Png = u"data:image/png;base64,iVBORw0KGgo="_s;

TEST(HtmlReportDocumentTest, WrapsTheReportAndKeepsWhatItWrote) {
    // Style and script are raw text in HTML: a browser decodes no entities there, so an escaped
    // bracket or ampersand would break the script. Their content must come out as written, even
    // the closing tag inside the script's string, while the entity in the article stays an entity.
    // The body's own class is lost, and the report's page element ends up inside the added one.
    const auto report = HtmlReportDocument::Assemble(uR"(<!DOCTYPE html><html lang="de"><head><title>Bericht</title>
<style>td>b { color: red }</style></head><body class="dropped"><page><section><article>Pumpe &amp; Ventil</article>
</section></page><svg viewBox="0 0 10 10"><path d="M0 0L10 10"/></svg>
<script>if (a < b && c > d) { html = '</div>'; }</script></body></html>)"_s,
                                                     {});
    EXPECT_EQ(WithoutResources(report->ToHtml()), uR"(<!DOCTYPE html>
<html lang="de"><head><title>Bericht</title>
<style>td>b { color: red }</style></head><body><page id="korvid-page"><div id="korvid-content"><page><section><article>Pumpe &amp; Ventil</article>
</section></page><svg viewbox="0 0 10 10"><path d="M0 0L10 10"></path></svg>
<script>if (a < b && c > d) { html = '</div>'; }</script></div><style>...</style><style>...</style><script type="text/javascript">...</script></page></body></html>)"_s)
        << "the browser's parser gives SVG attributes their case back";
}

TEST(HtmlReportDocumentTest, PutsABoxIntoTheFirstAreaOfEachSignatureAndTheSignersNameAsText) {
    const auto report =
        HtmlReportDocument::Assemble(uR"(<html><body><div data-signature-pad-area="customer" class="box">old</div>
<div data-signature-pad-area="customer">second</div><p data-signature-pad-area="other">stays</p></body></html>)"_s,
                                     {{.Id = u"customer"_s, .Caption = u"<img src=x onerror=alert(1)>"_s},
                                      {.Id = u"engineer'\"><b>"_s, .Caption = u"Eve"_s, .Image = Png}});
    const QString html = WithoutResources(report->ToHtml());
    // The caption stands in the box twice, in the table cell and in the legend, and has to be
    // escaped in both. The area keeps its class but loses its old content. Without an image the
    // picture is hidden and the label asks for the signature.
    EXPECT_TRUE(html.contains(
        uR"(<div data-signature-pad-area="customer" class="box"><fieldset id="customer" class="korvid-signature-style"><table class="korvid-test"><tr><td id="customer.caption">&lt;img src=x onerror=alert(1)&gt;</td></tr></table><!-- Important for Test Only --><legend id="customer.caption" class="signatureCaption">&lt;img src=x onerror=alert(1)&gt;</legend><div class="signature-content"><img id="customer.signatureImage" class="korvid-hide" data-signature-pad-value="customer" src=""><span id="customer.tapHereToSignLabel" class="korvid-show" data-signature-pad-placeholder="customer">Tap here to sign</span></div></fieldset></div>)"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(uR"(<div data-signature-pad-area="customer">second</div>)"_s)) << "one box per edit";
    EXPECT_TRUE(html.contains(uR"(<p data-signature-pad-area="other">stays</p>)"_s));
    // This id contains quotes and a tag, so it would also show up here if it were written anywhere
    // into the page.
    EXPECT_FALSE(html.contains(u"engineer"_s)) << "an edit without an area gets no box";
}

TEST(HtmlReportDocumentTest, RefusesAReportWithoutHtmlOrBody) {
    // A browser's parser adds missing html and body elements by itself. These cases show that the
    // check goes by what the report wrote: no html, html without a body, and no markup at all.
    for (const QString& html : {u"<div>Job done</div>"_s, u"<html><head></head></html>"_s, u"plain text"_s})
        EXPECT_THROWS(HtmlReportDocument::Assemble(html, {}), JsApiInvalidUsageException,
                      u"must have an html and a body element"_s)
            << html.toStdString();
}

TEST(HtmlReportDocumentTest, AReportWithoutATitleOfItsOwnIsTitledByItsStep) {
    // Each pair is a report and the markup expected in its page. A title with text stays, a blank
    // one is replaced, a head without a title gets one in front of its other elements, and a
    // missing head is made before the body. The step's title must be written as text, so its
    // ampersand and brackets are escaped.
    const std::pair<QString, QString> cases[] = {
        {u"<html><head><title>Bericht</title></head><body>x</body></html>"_s, u"<head><title>Bericht</title></head>"_s},
        {u"<html><head><title> </title></head><body>x</body></html>"_s,
         u"<head><title>Pump &amp; &lt;b&gt;</title></head>"_s},
        {u"<html><head><style>b{}</style></head><body>x</body></html>"_s,
         u"<head><title>Pump &amp; &lt;b&gt;</title><style>b{}</style></head>"_s},
        {u"<html lang=\"en\"><body>x</body></html>"_s,
         u"<html lang=\"en\"><head><title>Pump &amp; &lt;b&gt;</title></head><body>"_s},
    };
    for (const auto& [html, expected] : cases) {
        const QString page = HtmlReportDocument::Assemble(html, {}, u"Pump & <b>"_s)->ToHtml();
        EXPECT_TRUE(page.contains(expected)) << html.toStdString() << "\n" << page.left(200).toStdString();
        // Finding the expected title does not rule out a second one, such as the blank title left
        // in place beside the new one.
        EXPECT_EQ(page.count(u"<title>"_s), 1) << html.toStdString();
    }
}

TEST(HtmlReportDocumentTest, RefreshesTheBoxesInPlace) {
    const LogCapture log;
    const auto report = HtmlReportDocument::Assemble(
        u"<html><body><div data-signature-pad-area='customer'></div><div data-signature-pad-area='engineer'></div>"
        u"<p id='keep'>text</p></body></html>"_s,
        {{.Id = u"customer"_s, .Caption = u"Ada"_s}, {.Id = u"engineer"_s, .Caption = u"Eve"_s, .Image = Png}});
    // Writes the page anew on each call, so it shows the state after the latest Refresh. The
    // pattern expects double quotes, which ToHtml writes even though this report used single ones.
    // It stops at the first closing fieldset and so covers one box. The dot matches no line break,
    // so the box has to stay on one line; without a match the text is empty and the checks for
    // content fail.
    const auto box = [&](const QString& id) {
        const QString html = report->ToHtml();
        const QRegularExpression area(u"<div data-signature-pad-area=\"%1\"[^>]*>.*?</fieldset>"_s.arg(id));
        return area.match(html).captured(0);
    };
    // The customer has not signed and is invalid; the engineer signed before and now has no image.
    report->Refresh({{.Id = u"customer"_s, .HasEdit = true, .IsInvalid = true},
                     {.Id = u"engineer"_s, .HasEdit = true},
                     {.Id = u"keep"_s}});
    // Each element of the step that has no box is named, whether it is a signature edit or not.
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"HtmlSignaturePad not found for keep"_s)) << log.Text();
    EXPECT_FALSE(log.Contains(u"not found for customer"_s)) << log.Text();
    EXPECT_TRUE(box(u"customer"_s).contains(uR"(data-signature-pad-area="customer" class="korvid-error")"_s));
    EXPECT_TRUE(box(u"customer"_s).contains(uR"(class="korvid-hide" data-signature-pad-value)"_s));
    // A refresh without an image does not clear the box: the picture given to Assemble stays, and
    // stays visible.
    EXPECT_TRUE(box(u"engineer"_s).contains(u"src=\""_s + Png)) << "an image that the box had stays";
    EXPECT_TRUE(box(u"engineer"_s).contains(uR"(class="korvid-show" data-signature-pad-value)"_s));

    // This time the customer has an image and is not marked invalid. The error class goes and
    // leaves an empty class attribute, and the picture and the label swap their show and hide
    // classes.
    report->Refresh({{.Id = u"customer"_s, .HasEdit = true, .Image = Png}});
    EXPECT_TRUE(box(u"customer"_s).contains(uR"(data-signature-pad-area="customer" class="">)"_s));
    EXPECT_TRUE(
        box(u"customer"_s).contains(uR"(class="korvid-show" data-signature-pad-value="customer" src=")"_s + Png));
    EXPECT_TRUE(box(u"customer"_s).contains(uR"(class="korvid-hide" data-signature-pad-placeholder)"_s));

    // The element keep was in the report but had no signature area; witness is a signature edit
    // with no element there at all. Both lead to the same warning, and neither makes Refresh fail.
    report->Refresh({{.Id = u"witness"_s, .HasEdit = true}});
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"HtmlSignaturePad not found for witness"_s)) << log.Text();
}

} // namespace
} // namespace Korvid
