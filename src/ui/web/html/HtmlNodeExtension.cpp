/*
 * Edits libxml2 nodes in place: it sets one declaration in an element's style attribute, or puts
 * an element under a parent, replacing a child of the same name. A style is split into
 * declarations, rebuilt as text and written back whole.
 */
#include "ui/web/html/HtmlNodeExtension.h"

#include "framework/support/Prelude.h"

#include <libxml/tree.h>

namespace Korvid::HtmlNodeExtension {
namespace {

/// Splits at the semicolons outside brackets and quotes: url(data:image/png;base64,...) has one inside.
QStringList SplitDeclarations(const QString& style) {
    QStringList declarations;
    qsizetype start = 0;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < style.size(); ++i) {
        const QChar c = style[i];
        if (c == u'\\') {
            // Skips the escaped character, so an escaped quote does not end its string.
            ++i;
        } else if (!quote.isNull()) {
            quote = c == quote ? QChar() : quote;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(' || c == u')') {
            // Held at 0, so a stray closing bracket does not stop later semicolons from splitting.
            depth = std::max(0, depth + (c == u'(' ? 1 : -1));
        } else if (c == u';' && depth == 0) {
            declarations.append(style.sliced(start, i - start));
            start = i + 1;
        }
    }
    // One that is left open would swallow whatever is appended.
    if (depth == 0 && quote.isNull())
        declarations.append(style.sliced(start));
    return declarations;
}

} // namespace

// Setting color to blue in "color:red;top:0" gives "color: blue; top: 0". The declaration keeps
// its place, and a new name goes to the end.
QString AddOrUpdateCssStyleKeyValue(const QString& style, const QString& name, const QString& value) {
    const QString wanted = name + u": "_s + value;
    if (style.isEmpty())
        return wanted;
    if (name.isEmpty() || value.isEmpty())
        return style;

    QStringList kept;
    for (const QString& declaration : SplitDeclarations(style)) {
        const QString oldName = declaration.section(u':', 0, 0).trimmed();
        // Takes all that follows the first colon, so an address within the value keeps its own.
        const QString oldValue = declaration.section(u':', 1).trimmed();
        if (!oldName.isEmpty() && !oldValue.isEmpty())
            kept.append(oldName == name ? wanted : oldName + u": "_s + oldValue);
    }
    if (!kept.contains(wanted))
        kept.append(wanted);
    return kept.join(u"; ");
}

void AddOrUpdateCssValue(xmlNode& element, const QString& name, const QString& value) {
    // libxml2 returns a copy that the caller must free, or null without the attribute, which then
    // reads as an empty style.
    const std::unique_ptr<xmlChar, xmlFreeFunc> style(xmlGetProp(&element, BAD_CAST "style"), xmlFree);
    const QByteArray edited =
        AddOrUpdateCssStyleKeyValue(QString::fromUtf8(reinterpret_cast<const char*>(style.get())), name, value)
            .toUtf8();
    xmlSetProp(&element, BAD_CAST "style", BAD_CAST edited.constData());
}

void AddOrReplaceNode(xmlNode& parent, xmlNode& element) {
    // Unlinked first, since the element may already be a child of this parent and the loop would
    // then find the element itself.
    xmlUnlinkNode(&element);
    for (xmlNode* child = xmlFirstElementChild(&parent); child; child = xmlNextElementSibling(child)) {
        if (xmlStrEqual(child->name, element.name)) {
            // The replaced child is freed with its whole subtree, so pointers into it end here.
            // Only the first match is replaced.
            xmlFreeNode(xmlReplaceNode(child, &element));
            return;
        }
    }
    xmlAddChild(&parent, &element);
}

} // namespace Korvid::HtmlNodeExtension
