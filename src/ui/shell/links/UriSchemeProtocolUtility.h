#pragma once

#include <QString>

namespace Korvid::UriSchemeProtocolUtility {

/// The scheme of application links.
inline constexpr auto Tambrel = "Tambrel";
/// The scheme of the sign-in redirect; the redirect address is this and "://callback". Only where packages are
/// installed side by side would it carry a fingerprint of the package's name (`CreateHexValue`); a desktop has the
/// one installation, and the scheme is the bare name.
inline constexpr auto TambrelAuth = "tambrelauth";

/// A short fingerprint of a text: the sum of its lower-cased ASCII bytes times 100000, wrapped to 32 bits, in
/// lower-case hexadecimal of at least two digits.
QString CreateHexValue(const QString& text);

} // namespace Korvid::UriSchemeProtocolUtility
