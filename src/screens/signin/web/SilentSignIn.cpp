/*
 * Follows the redirects of a sign-in one request at a time until one leads to the end address or a
 * page arrives. RunAsync sends the requests; FormPostedToEnd parses the page, PostedToEnd looks
 * for a form that posts to the end address, and CollectInputs gathers its fields. A success
 * carries one address either way, so a posted form reads to the caller like a redirect with a
 * query.
 */
#include "screens/signin/web/SilentSignIn.h"

#include "foundation/uris/UriUtils.h"
#include "framework/errors/Exception.h"
#include "platform/http/IHttpClient.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

namespace Korvid {
namespace {

/// As many as a browser would follow.
constexpr int MaxRedirects = 20;

QString AttributeOf(xmlNode* node, const char* name) {
    // xmlGetProp hands over a copy that has to be freed, or null for a missing attribute, which
    // becomes a null text.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    const QString text = value ? QString::fromUtf8(reinterpret_cast<const char*>(value)) : QString();
    xmlFree(value);
    return text;
}

bool IsElement(xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

QString FormEncoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

/// Escaped as a browser posts them, so that a "+", "&" or "%" in a value keeps its meaning.
void CollectInputs(xmlNode* node, QStringList& fields) {
    for (xmlNode* child = node->children; child; child = child->next) {
        // An input without a name is left out, as a browser would not post it.
        if (IsElement(child, "input") && !AttributeOf(child, "name").isEmpty())
            fields.append(FormEncoded(AttributeOf(child, "name")) + u'=' + FormEncoded(AttributeOf(child, "value")));
        CollectInputs(child, fields);
    }
}

/// The address with the fields of the page's first form that posts to the end address as its query.
std::optional<QString> PostedToEnd(xmlNode* node, const QUrl& page, const QUrl& end) {
    // Children are searched before the next sibling, so the first match in document order wins. A
    // null node, from a document without a root, finds nothing.
    for (xmlNode* child = node; child; child = child->next) {
        if (IsElement(child, "form") && AttributeOf(child, "method").compare(u"post", Qt::CaseInsensitive) == 0) {
            QUrl action = page.resolved(QUrl(AttributeOf(child, "action")));
            if (UriUtils::IsSameEndpoint(action, end)) {
                // The query of the action stays in front: an action ending in "?a=1" with an input
                // b of value "x+y" gives "a=1&b=x%2By".
                QStringList fields = action.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts);
                CollectInputs(child, fields);
                action.setQuery(fields.join(u'&'), QUrl::StrictMode);
                return action.toString(QUrl::FullyEncoded);
            }
        }
        if (child->children) {
            if (std::optional<QString> found = PostedToEnd(child->children, page, end))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<QString> FormPostedToEnd(const QByteArray& html, const QUrl& page, const QUrl& end) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        htmlReadMemory(html.constData(), static_cast<int>(html.size()), nullptr, "UTF-8",
                       HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
        &xmlFreeDoc);
    if (!document)
        return std::nullopt;
    return PostedToEnd(xmlDocGetRootElement(document.get()), page, end);
}

} // namespace

Task<WebAuthenticationResult> SilentSignIn::RunAsync(QUrl startUri, QUrl endUri, CancellationToken token) const {
    QUrl address = std::move(startUri);
    // Step 0 asks the start address, so at most 21 requests are sent: the first and 20 redirects.
    for (int step = 0; step <= MaxRedirects; ++step) {
        // If the client followed redirects itself, the end address would be requested instead of
        // being recognised below.
        const HttpResponse response = co_await http_->SendAsync({.Uri = address, .FollowRedirects = false}, token);
        if (response.StatusCode >= 300 && response.StatusCode < 400) {
            const std::optional<QString> location = response.Headers.Get(u"Location"_s);
            if (!location)
                co_return WebAuthenticationResult{WebAuthenticationStatus::ErrorHttp, {}, response.StatusCode};
            // Location may be relative: "next" seen from "/login/start" becomes "/login/next". The
            // new address is also the base for a form's action.
            address = address.resolved(QUrl(*location));
            if (UriUtils::IsSameEndpoint(address, endUri))
                co_return WebAuthenticationResult{WebAuthenticationStatus::Success,
                                                  address.toString(QUrl::FullyEncoded)};
            continue;
        }
        if (!response.IsSuccessStatusCode())
            co_return WebAuthenticationResult{WebAuthenticationStatus::ErrorHttp, {}, response.StatusCode};
        const QByteArray page = co_await response.Content->ReadAllAsync(token);
        if (std::optional<QString> posted = FormPostedToEnd(page, address, endUri))
            co_return WebAuthenticationResult{WebAuthenticationStatus::Success, *posted};
        co_return WebAuthenticationResult{WebAuthenticationStatus::UserCancel};
    }
    throw IOException(u"The identity provider redirects without end."_s);
}

} // namespace Korvid
