/*
 * Parses an address once, in the constructor, into the action, path, parameters, future path and
 * state that the getters hand out. The helpers above it read the path, and NavigationValueCodec
 * decodes the query and the state. Wrap and WrapOption are ways into the same constructor that
 * treat an empty text as no URI; WrapOption also rewords a refusal for the script's author.
 */
#include "navigation/uris/NavigationUri.h"

#include "navigation/uris/NavigationUriBuilder.h"
#include "navigation/uris/NavigationUtils.h"
#include "navigation/uris/NavigationValueCodec.h"
#include "scripting/errors/ScriptOptionException.h"

#include <ostream>

namespace Korvid {

namespace {

// Takes the first segment of the unescaped path: "/page/CustomerDetails" gives "page", which
// matches Page as case does not count.
NavigationPageType ParseAction(const UriText& parts) {
    QString path = NavigationUtils::UnescapeDataString(parts.Path);
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    const QString action = path.section(u'/', 0, 0);
    if (const auto type = TryParseNavigationPageType(action))
        return *type;
    throw FormatException(
        u"Parsing of the path failed, please check the uri. It should contain a valid action type."_s,
        std::make_exception_ptr(ArgumentException(u"Requested value '%1' was not found."_s.arg(action))));
}

QStringList ParseActionSpecificPath(const UriText& parts) {
    QStringList segments;
    const QStringList items = parts.Path.split(u'/', Qt::SkipEmptyParts);
    // Starts at 1 because item 0 is the action. Splitting comes before decoding, so an escaped
    // slash does not divide a segment.
    for (qsizetype i = 1; i < items.size(); ++i)
        segments.append(NavigationUtils::UrlPathDecode(items[i]));
    return segments;
}

/// Shows an escape as its character, unless that would change what the text means.
QString Readable(const QString& escaped) {
    // Bytes are collected first and decoded together at the end, as one character may span several
    // escapes. "%C3%A9%20%26" becomes "é%20%26": the space and '&' stay escaped. Apart from its
    // escapes the text has to be ASCII, because toLatin1 does not give UTF-8.
    QByteArray utf8;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'%' && i + 2 < escaped.size()) {
            bool ok = false;
            const int byte = escaped.mid(i + 1, 2).toInt(&ok, 16);
            if (ok &&
                (byte >= 0x80 || (byte > 0x20 && byte < 0x7f && !QByteArrayView("%/?#&=+;").contains(char(byte))))) {
                utf8 += char(byte);
                i += 2;
                continue;
            }
        }
        utf8 += escaped[i].toLatin1();
    }
    return QString::fromUtf8(utf8);
}

} // namespace

NavigationUri::NavigationUri(const QString& uri, std::optional<NavigationUriAttachment> attachment)
    : parts_(UriText::Parse(uri)), attachment_(std::move(attachment)) {
    text_ = parts_.ToString();
    action_ = ParseAction(parts_);
    actionSpecificPath_ = ParseActionSpecificPath(parts_);
    actionSpecificParameters_ = NavigationValueCodec::DecodeQuery(parts_.Query);
    const QString& fragment = parts_.Fragment;
    // The fragment "next?x=1" gives the future path "next" and the state x=1; "next" alone gives
    // "#next" and no state.
    if (fragment.contains(u'?')) {
        const QStringList pieces = fragment.split(u'?');
        if (pieces.size() > 2)
            throw FormatException(u"invalid uri, There is more than one ? mark in the fragment of the URI, please "
                                  u"check and see documentation for fragments."_s);
        futurePath_ = pieces[0];
        while (futurePath_.startsWith(u'#'))
            futurePath_.remove(0, 1);
        actionSpecificState_ = NavigationValueCodec::DecodeQuery(pieces[1]);
    } else if (!fragment.isEmpty()) {
        // Kept with its '#', as callers that look for a future path without state expect.
        futurePath_ = u'#' + fragment;
    }
}

std::optional<NavigationUri> NavigationUri::Wrap(const QString& uri) {
    if (uri.isEmpty())
        return std::nullopt;
    return NavigationUri(uri);
}

std::optional<NavigationUri> NavigationUri::WrapOption(const QString& uri, const QString& option) {
    try {
        return Wrap(uri);
    } catch (const Exception& error) {
        // Why it is none, without the text that the refusal quotes already: "'x', which is no absolute URI".
        const QString quoted = u'\'' + uri + u'\'';
        QString reason = error.Message();
        // This depends on the exact wording of the refusal. If the message does not match, nothing
        // is removed and the reason goes in brackets below.
        reason.remove(u"Invalid URI: "_s + quoted + u' ');
        if (reason.endsWith(u'.'))
            reason.chop(1);
        const QString actual = reason.startsWith(u"is ") || reason.startsWith(u"names ")
                                   ? Format("'{}', which {}", Excerpt(uri), reason)
                                   : Format("'{}' ({})", Excerpt(uri), Excerpt(reason));
        throw ScriptOptionException(option, u"a page's address, as getNavigationUri gives it"_s, actual);
    }
}

// No attachment gives nullopt, which differs from an attachment with the default DontRestorePage.
std::optional<NavigationUriSerializationBehavior> NavigationUri::SpecialObjectDataSerializationBehavior() const {
    if (!attachment_)
        return std::nullopt;
    return attachment_->Behavior;
}

const std::any& NavigationUri::SpecialObjectData() const {
    // The method returns a reference, so the empty object has to outlive the call.
    static const std::any none;
    return attachment_ ? attachment_->Object : none;
}

NavigationUriBuilder NavigationUri::Modify() const {
    return NavigationUriBuilder(*this);
}

QString NavigationUri::ToString() const {
    return Readable(text_);
}

// Prints the escaped text that operator== compares. ToString could show two unequal URIs alike, as
// "%41" and "A" both read "A".
void PrintTo(const NavigationUri& uri, std::ostream* stream) {
    *stream << uri.Uri().toStdString();
}

} // namespace Korvid
