/*
 * Edits the parts of one URI in place and joins them into text only when the result is asked for.
 * Values pass two stages of escaping: the codec or the utilities encode single segments and
 * entries, then UriText keeps the escapes it finds and adds those still needed. The fragment has
 * room for two things, the future path before its first '?' and the state after it.
 */
#include "navigation/uris/NavigationUriBuilder.h"

#include "foundation/utilities/StringUtils.h"
#include "navigation/uris/NavigationUtils.h"
#include "navigation/uris/NavigationValueCodec.h"

namespace Korvid {

namespace {

QString WithoutLeadingHashes(QString fragment) {
    while (fragment.startsWith(u'#'))
        fragment.remove(0, 1);
    return fragment;
}

} // namespace

NavigationUriBuilder::NavigationUriBuilder(NavigationPageType action) {
    parts_.Scheme = QString::fromLatin1(Protocol);
    parts_.Authority = QString::fromLatin1(BaseDomain);
    parts_.SetPath(u'/' + StringUtils::ToCamelCase(NameOf(action)));
}

NavigationUriBuilder::NavigationUriBuilder(const NavigationUri& uri)
    : parts_(uri.Parts()), attachment_(uri.Attachment()) {}

NavigationUriBuilder::NavigationUriBuilder(const QString& uri) : parts_(UriText::Parse(uri)) {}

NavigationUriBuilder& NavigationUriBuilder::SetActionSpecificPath(const QStringList& segments) {
    QStringList encoded;
    for (const QString& segment : segments) {
        // A '/' inside a segment becomes %2f, so "a/b" stays one segment.
        const QString text = NavigationUtils::UrlPathEncode(segment);
        if (!text.trimmed().isEmpty())
            encoded.append(text);
    }
    // The first segment of the present path is kept as the action: "/Orders/12" with the segment
    // "34" becomes "/Orders/34".
    QString action = NavigationUtils::UnescapeDataString(parts_.Path);
    while (action.startsWith(u'/'))
        action.remove(0, 1);
    action = action.section(u'/', 0, 0);
    parts_.SetPath(u'/' + action + (encoded.isEmpty() ? QString() : u'/' + encoded.join(u'/')));
    return *this;
}

NavigationUriBuilder& NavigationUriBuilder::SetActionSpecificParameters(const ValueMap& parameters) {
    parts_.SetQuery(NavigationValueCodec::EncodeQuery(parameters));
    return *this;
}

NavigationUriBuilder& NavigationUriBuilder::SetActionSpecificState(const ValueMap& state) {
    UriText encoded;
    encoded.SetFragment(NavigationValueCodec::EncodeQuery(state));
    const QString fragment = WithoutLeadingHashes(parts_.Fragment);
    // An empty state on an empty fragment ends here, so no lone '?' is added.
    if (fragment == encoded.Fragment)
        return *this;
    const qsizetype question = parts_.Fragment.indexOf(u'?');
    const QString futurePath = question < 0 ? QString() : WithoutLeadingHashes(parts_.Fragment.first(question));
    parts_.SetFragment(futurePath + u'?' + encoded.Fragment);
    return *this;
}

NavigationUriBuilder& NavigationUriBuilder::SetFuturePath(const QString& futurePath) {
    // A '?' in the path becomes %3f, so the first literal '?' of the fragment is where the state
    // begins.
    const QString encoded = NavigationUtils::FormEncode(futurePath);
    const QString fragment = WithoutLeadingHashes(parts_.Fragment);
    if (fragment == encoded)
        return *this;
    const qsizetype question = fragment.indexOf(u'?');
    parts_.SetFragment(question < 0 ? encoded : encoded + fragment.sliced(question));
    return *this;
}

NavigationUriBuilder& NavigationUriBuilder::SetObjectData(std::any object,
                                                          NavigationUriSerializationBehavior behavior) {
    attachment_ = NavigationUriAttachment{std::move(object), behavior};
    return *this;
}

NavigationUri NavigationUriBuilder::Create() const {
    // The builder is left as it was and can be edited further to give other URIs.
    return NavigationUri(parts_.ToString(), attachment_);
}

} // namespace Korvid
