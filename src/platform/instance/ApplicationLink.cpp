/*
 * Tells links from switches by the text before an argument's first colon, and the splitting and
 * the log text both build on that one test.
 */
#include "platform/instance/ApplicationLink.h"

#include "foundation/values/ValueExcerpt.h"

#include <QUrl>

namespace Korvid::ApplicationLink {
namespace {

QString SchemeOf(const QString& argument) {
    const auto colon = argument.indexOf(u':');
    // Lower case lets "TAMBREL:x" match; a missing or leading colon gives an empty scheme, which
    // equals neither constant.
    return colon > 0 ? argument.left(colon).toLower() : QString();
}

} // namespace

bool IsLink(const QString& argument) {
    const QString scheme = SchemeOf(argument);
    return scheme == QLatin1String(Scheme) || scheme == QLatin1String(SignInRedirectScheme);
}

bool IsSignInRedirect(const QString& link) {
    return SchemeOf(link) == QLatin1String(SignInRedirectScheme);
}

LaunchArguments Split(const QStringList& arguments) {
    LaunchArguments split;
    for (const QString& argument : arguments) {
        if (!IsLink(argument))
            split.Switches.append(argument);
        else if (!split.Link)
            split.Link = argument;
    }
    return split;
}

QString ForLog(const QString& link) {
    return IsSignInRedirect(link) ? u"a sign-in redirect"_s : Excerpt(link);
}

} // namespace Korvid::ApplicationLink
