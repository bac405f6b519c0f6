#pragma once

#include "framework/support/Prelude.h"

#include <QStringList>

#include <optional>

namespace Korvid {

/// The arguments of a start: the launch switches, and a link that the desktop passed along with them.
struct LaunchArguments {
    /// The arguments after the program's name, the links taken out.
    QStringList Switches;
    /// The first application link ("tambrel:...") or sign-in redirect ("tambrelauth:...").
    std::optional<QString> Link;
};

namespace ApplicationLink {

constexpr auto Scheme = "tambrel";
constexpr auto SignInRedirectScheme = "tambrelauth";

/// Takes the links of either scheme out of the arguments, so that none is parsed as a switch or logged; a start
/// follows only the first.
LaunchArguments Split(const QStringList& arguments);

bool IsLink(const QString& argument);
bool IsSignInRedirect(const QString& link);
/// What the log may show of a link: a sign-in redirect carries a secret, so only its kind is shown; another is
/// bounded as `Excerpt` bounds a text.
QString ForLog(const QString& link);

} // namespace ApplicationLink
} // namespace Korvid
