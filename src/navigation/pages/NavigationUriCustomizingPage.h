#pragma once

#include "navigation/uris/NavigationUriBuilder.h"

namespace Korvid {

/// The targets of script pages: "/page/NAME[/(keyId=VALUE,...)][?PARAMETERS][#?OPTIONS]". The properties whose key
/// ends in "Id" are part of the identity, so two pages of one name with other key properties are two pages; the other
/// properties are parameters. Any thread.
namespace NavigationUriCustomizingPage {

/// Is kept in memory with the URI, never in its text.
inline constexpr auto SharedContextWorkaroundKey = "sharedContextWorkaround";

/// Lets an option be written as another value, such as a filter as its description.
class IOptionSerialization {
public:
    virtual ~IOptionSerialization() = default;
    virtual Value Serialize() const = 0;
};

NavigationUriBuilder& SetPageName(NavigationUriBuilder& builder, const QString& pageName);
/// Throws ArgumentException when the path has no page name.
QString GetPageName(const NavigationUri& uri);

/// The page name must have been set. Throws ArgumentException, naming the key, for a value that has no text.
NavigationUriBuilder& SetProps(NavigationUriBuilder& builder, const ValueMap& props);
/// "(keyId=VALUE,...)" of the key properties, or empty.
QString CreateActionSpecificPathCodingFromProps(const ValueMap& props);
/// The properties that are no keys.
ValueMap CreateActionSpecificParametersFromProps(const ValueMap& props);
/// The parameters and key properties, and what is kept in memory.
ValueMap GetProps(const NavigationUri& uri);
/// The key properties, from the segments after the page's name. A quoted text may hold ',', '=' and ')'; a key with
/// nothing after its '=' is undefined, as SetProps writes it.
ValueMap GetPropsFromUriPath(const NavigationUri& uri);

/// Null options clear them.
NavigationUriBuilder& SetOptions(NavigationUriBuilder& builder, const std::optional<ValueMap>& options);
ValueMap GetOptions(const NavigationUri& uri);

bool GetIncludesSharedContextWorkaround(const NavigationUri& uri);

/// A script page's target without a page name.
NavigationUri GetUriFromProperties(const ValueMap& parameters, const std::optional<ValueMap>& options);

} // namespace NavigationUriCustomizingPage

} // namespace Korvid
