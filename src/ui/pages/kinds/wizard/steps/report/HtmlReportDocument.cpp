/*
 * Builds the page of a report step as a libxml2 tree and changes that tree in place afterwards.
 * Assemble parses the report, moves the body's content into a new page element, fills the
 * signature areas, adds styles and script, and swaps in the new body. Refresh then updates images,
 * classes and error marks, and ToHtml writes out the tree as it stands. The boxes are found again
 * by data attributes that hold the box id, so Refresh depends on what CreateSignature wrote.
 */
#include "ui/pages/kinds/wizard/steps/report/HtmlReportDocument.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "ui/web/html/HtmlNodeExtension.h"

#include <QFile>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

#include <functional>

namespace Korvid {

namespace {

// All three hold a box id: the report writes the first on its areas, CreateSignature the second on
// the image and the third on the invitation, and Refresh looks all of them up.
constexpr auto AreaAttribute = "data-signature-pad-area";
constexpr auto ValueAttribute = "data-signature-pad-value";
constexpr auto PlaceholderAttribute = "data-signature-pad-placeholder";
constexpr auto ClassShow = "korvid-show";
constexpr auto ClassHide = "korvid-hide";
constexpr auto ClassError = "korvid-error";

// The pointer lives only as long as the bytes of `text`. A temporary lasts to the end of the full
// expression, which is enough for libxml2 calls that copy the string.
const xmlChar* Utf8(const QByteArray& text) {
    return reinterpret_cast<const xmlChar*>(text.constData());
}

QString AttributeOf(xmlNode* node, const char* name) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, BAD_CAST name), xmlFree);
    return value ? QString::fromUtf8(reinterpret_cast<const char*>(value.get())) : QString();
}

void SetAttribute(xmlNode* node, const char* name, const QString& value) {
    xmlSetProp(node, BAD_CAST name, Utf8(value.toUtf8()));
}

/// The first element among `first` and its siblings, or their descendants, in document order, that `matches`.
xmlNode* FindInList(xmlNode* first, const std::function<bool(xmlNode*)>& matches) {
    for (xmlNode* node = first; node; node = node->next) {
        // Text, comments and a document type can stand among the siblings and have no attributes
        // to test.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (matches(node))
            return node;
        if (xmlNode* found = FindInList(node->children, matches))
            return found;
    }
    return nullptr;
}

/// The same for `root` and its descendants.
xmlNode* FindFirst(xmlNode* root, const std::function<bool(xmlNode*)>& matches) {
    if (!root || root->type != XML_ELEMENT_NODE)
        return nullptr;
    return matches(root) ? root : FindInList(root->children, matches);
}

std::function<bool(xmlNode*)> HasAttribute(const char* name, const QString& value) {
    // The presence test matters for an empty `value`: a missing attribute reads as a null string,
    // which Qt compares equal to an empty one. `name` is kept as a bare pointer and must outlive
    // the function object.
    return [name, value](xmlNode* node) { return xmlHasProp(node, BAD_CAST name) && AttributeOf(node, name) == value; };
}

/// Among `first`, its siblings and their descendants.
xmlNode* FindByName(xmlNode* first, const char* name) {
    return FindInList(first, [&](xmlNode* node) { return xmlStrcasecmp(node->name, BAD_CAST name) == 0; });
}

/// A new element with its attributes, appended to `parent` when there is one.
xmlNode* Element(xmlNode* parent, const char* name, std::initializer_list<std::pair<const char*, QString>> attributes) {
    xmlNode* element = xmlNewNode(nullptr, BAD_CAST name);
    for (const auto& [attribute, value] : attributes)
        SetAttribute(element, attribute, value);
    // Without a parent the caller owns the element until it links it. With one, the new element is
    // returned, so calls nest: a td inside a tr inside the table.
    return parent ? xmlAddChild(parent, element) : element;
}

void AppendText(xmlNode* parent, const QString& text) {
    // The text is stored raw and escaped on output, so "5 < 6" shows as written. libxml2 may merge
    // it into a text node before it and free the new one, so no pointer is kept.
    xmlAddChild(parent, xmlNewText(Utf8(text.toUtf8())));
}

void SetClass(xmlNode* node, const char* name, bool present) {
    if (!node)
        return;
    // Removing first keeps the name from appearing twice. Hiding a node of class "x korvid-show"
    // gives "x" after ShowNode's first call and "x korvid-hide" after its second.
    QStringList classes = AttributeOf(node, "class").split(u' ', Qt::SkipEmptyParts);
    const QString wanted = QString::fromLatin1(name);
    classes.removeAll(wanted);
    if (present)
        classes.append(wanted);
    SetAttribute(node, "class", classes.join(u' '));
}

void ShowNode(xmlNode* node, bool show) {
    SetClass(node, ClassShow, show);
    SetClass(node, ClassHide, !show);
}

/// A fieldset with the signer's name as its legend, the image and the invitation to sign.
xmlNode* CreateSignature(const SignatureBox& box) {
    // Image and invitation are both made whatever the state, one of them hidden, so that Refresh
    // can swap them by class alone.
    const bool hasImage = !box.Image.isEmpty();
    xmlNode* fieldset = Element(nullptr, "fieldset", {{"id", box.Id}, {"class", u"korvid-signature-style"_s}});
    xmlNode* table = Element(fieldset, "table", {{"class", u"korvid-test"_s}});
    AppendText(Element(Element(table, "tr", {}), "td", {{"id", box.Id + u".caption"_s}}), box.Caption);
    xmlAddChild(fieldset, xmlNewComment(BAD_CAST " Important for Test Only "));
    AppendText(Element(fieldset, "legend", {{"id", box.Id + u".caption"_s}, {"class", u"signatureCaption"_s}}),
               box.Caption);
    xmlNode* content = Element(fieldset, "div", {{"class", u"signature-content"_s}});
    Element(content, "img",
            {{"id", box.Id + u".signatureImage"_s},
             {"class", QString::fromLatin1(hasImage ? ClassShow : ClassHide)},
             {ValueAttribute, box.Id},
             {"src", box.Image}});
    AppendText(Element(content, "span",
                       {{"id", box.Id + u".tapHereToSignLabel"_s},
                        {"class", QString::fromLatin1(hasImage ? ClassHide : ClassShow)},
                        {PlaceholderAttribute, box.Id}}),
               Texts::General(u"SignaturePadImagePlaceholder"_s));
    return fieldset;
}

void ReplaceChildren(xmlNode* node, xmlNode* child) {
    // Each node is unlinked before it is freed, since xmlFreeNode does not detach it from its
    // neighbours; pointers into the old children are invalid afterwards.
    while (xmlNode* old = node->children) {
        xmlUnlinkNode(old);
        xmlFreeNode(old);
    }
    xmlAddChild(node, child);
}

QString ReadResource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        throw InvalidOperationException(u"The resource %1 is missing."_s.arg(QString::fromLatin1(path)));
    return QString::fromUtf8(file.readAll());
}

xmlNode* StyleOrScript(const char* name, const QString& text) {
    xmlNode* element = Element(nullptr, name, {});
    if (QByteArrayView(name) == "script")
        SetAttribute(element, "type", u"text/javascript"_s);
    // libxml2's HTML output leaves the text of script and style elements unescaped, so "<" and "&"
    // reach the browser as written.
    AppendText(element, text);
    return element;
}

/// Gives the document `title` unless its head has a title with text; a head is made where there is none.
void EnsureTitle(xmlNode* htmlElement, const QString& title) {
    if (title.trimmed().isEmpty())
        return;
    xmlNode* head = FindByName(htmlElement->children, "head");
    xmlNode* existing = head ? FindByName(head->children, "title") : nullptr;
    if (existing) {
        const std::unique_ptr<xmlChar, xmlFreeFunc> text(xmlNodeGetContent(existing), xmlFree);
        if (text && !QString::fromUtf8(reinterpret_cast<const char*>(text.get())).trimmed().isEmpty())
            return;
        ReplaceChildren(existing, xmlNewText(Utf8(title.toUtf8())));
        return;
    }
    // The new head goes before the first child, so a report of html and body becomes html with
    // head, then body.
    if (!head) {
        head = Element(nullptr, "head", {});
        if (htmlElement->children)
            xmlAddPrevSibling(htmlElement->children, head);
        else
            xmlAddChild(htmlElement, head);
    }
    xmlNode* element = Element(nullptr, "title", {});
    AppendText(element, title);
    if (head->children)
        xmlAddPrevSibling(head->children, element);
    else
        xmlAddChild(head, element);
}

} // namespace

void HtmlReportDocument::FreeDocument::operator()(_xmlDoc* document) const {
    xmlFreeDoc(document);
}

HtmlReportDocument::HtmlReportDocument(_xmlDoc* document) : document_(document) {}

HtmlReportDocument::~HtmlReportDocument() = default;

const QString& HtmlReportDocument::FontStyle() {
    // Read once, on first use; if the read throws, the static stays unset and the next call tries
    // again.
    static const QString style = ReadResource(":/Korvid/Wizard/report-fonts.css");
    return style;
}

const QString& HtmlReportDocument::ReportStyle() {
    static const QString style = ReadResource(":/Korvid/Wizard/report.css");
    return style;
}

const QString& HtmlReportDocument::ReportScript() {
    static const QString script = ReadResource(":/Korvid/Wizard/report.js");
    return script;
}

std::unique_ptr<HtmlReportDocument> HtmlReportDocument::Assemble(const QString& html, const QList<SignatureBox>& boxes,
                                                                 const QString& title) {
    const QByteArray text = html.toUtf8();
    // Recovering keeps a script's "</div>" inside the script; nothing implied means that a report without html or
    // body is told, not patched.
    std::unique_ptr<HtmlReportDocument> report(new HtmlReportDocument(htmlReadMemory(
        text.constData(), int(text.size()), nullptr, "UTF-8",
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED)));
    // The parser can give no document at all, so this is tested before the tree is searched; a
    // report that Assemble returns has one, which Refresh and ToHtml rely on.
    xmlNode* htmlElement = report->document_ ? FindByName(report->document_->children, "html") : nullptr;
    xmlNode* body = htmlElement ? FindByName(htmlElement->children, "body") : nullptr;
    if (!htmlElement || !body)
        throw JsApiInvalidUsageException(u"The report of a wizard step must have an html and a body element."_s);

    xmlNode* page = Element(nullptr, "page", {{"id", u"korvid-page"_s}});
    xmlNode* content = Element(page, "div", {{"id", u"korvid-content"_s}});
    // Taking the first child and appending it keeps the order: A, B in the body become A, B in the
    // content.
    while (xmlNode* child = body->children) {
        xmlUnlinkNode(child);
        xmlAddChild(content, child);
    }
    for (const SignatureBox& box : boxes) {
        // A box whose area the report lacks is left out without an error; a state with its id
        // later makes Refresh warn.
        if (xmlNode* area = FindFirst(content, HasAttribute(AreaAttribute, box.Id)))
            ReplaceChildren(area, CreateSignature(box));
    }
    xmlAddChild(page, StyleOrScript("style", FontStyle()));
    xmlAddChild(page, StyleOrScript("style", ReportStyle()));
    // The script comes last, so the elements before it exist when the browser runs it.
    xmlAddChild(page, StyleOrScript("script", ReportScript()));

    // The report's head and the html element's attributes stay; those of its body go.
    xmlNode* newBody = Element(nullptr, "body", {});
    xmlAddChild(newBody, page);
    HtmlNodeExtension::AddOrReplaceNode(*htmlElement, *newBody);
    EnsureTitle(htmlElement, title);
    return report;
}

void HtmlReportDocument::Refresh(const QList<SignatureBoxState>& states) {
    xmlNode* root = document_->children;
    for (const SignatureBoxState& state : states) {
        xmlNode* value = FindInList(root, HasAttribute(ValueAttribute, state.Id));
        if (!value) {
            Log::LogWarn("HtmlSignaturePad not found for {}", state.Id);
            continue;
        }
        xmlNode* area = FindInList(root, HasAttribute(AreaAttribute, state.Id));
        xmlNode* placeholder = FindInList(root, HasAttribute(PlaceholderAttribute, state.Id));
        // Without a new image the box goes on showing one that the report or an earlier refresh put there.
        if (state.HasEdit && !state.Image.isEmpty())
            SetAttribute(value, "src", state.Image);
        // Decided from `src` after the update: an edit without an image over an earlier one still
        // shows that earlier image and hides the invitation.
        const bool showsImage = !AttributeOf(value, "src").isEmpty();
        ShowNode(value, showsImage);
        ShowNode(placeholder, !showsImage);
        SetClass(area, ClassError, state.HasEdit && state.IsInvalid);
    }
}

QString HtmlReportDocument::ToHtml() const {
    xmlNode* htmlElement = FindByName(document_->children, "html");
    const std::unique_ptr<xmlOutputBuffer, decltype(&xmlOutputBufferClose)> output(xmlAllocOutputBuffer(nullptr),
                                                                                   xmlOutputBufferClose);
    // Unformatted: a line break added inside an inline element would be a space on the page.
    htmlNodeDumpFormatOutput(output.get(), document_.get(), htmlElement, "UTF-8", 0);
    // The content pointer belongs to the output buffer; fromUtf8 copies it before the buffer is
    // closed on return.
    xmlOutputBufferFlush(output.get());
    // The parser's own document type would put the browser into quirks mode.
    return u"<!DOCTYPE html>\n"_s +
           QString::fromUtf8(reinterpret_cast<const char*>(xmlOutputBufferGetContent(output.get())),
                             qsizetype(xmlOutputBufferGetSize(output.get())));
}

} // namespace Korvid
