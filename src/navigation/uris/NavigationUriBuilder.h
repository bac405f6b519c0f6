#pragma once

#include "navigation/uris/NavigationUri.h"

namespace Korvid {

/// Writes the text of a navigation URI part by part. Every setter returns the builder. One thread at a time.
///
///     NavigationUriBuilder(NavigationPageType::Page).SetActionSpecificPath({"Orders"}).Create()
class NavigationUriBuilder {
public:
    static constexpr auto Protocol = "https";
    /// The application's own host, which is never contacted.
    static constexpr auto BaseDomain = "navigation.tambrel.invalid";

    /// The base with the action as its only segment.
    explicit NavigationUriBuilder(NavigationPageType action);
    /// Starts from the URI's text and keeps its attachment.
    explicit NavigationUriBuilder(const NavigationUri& uri);
    /// Throws FormatException for a text that is no absolute URI.
    explicit NavigationUriBuilder(const QString& uri);

    /// Replaces the segments after the action; empty and blank ones are dropped.
    NavigationUriBuilder& SetActionSpecificPath(const QStringList& segments);
    /// Replaces the query. Throws ArgumentException for a value that has no text and for a key given twice.
    NavigationUriBuilder& SetActionSpecificParameters(const ValueMap& parameters);
    /// Replaces the part of the fragment after its '?'. Throws as SetActionSpecificParameters does.
    NavigationUriBuilder& SetActionSpecificState(const ValueMap& state);
    /// Replaces the part of the fragment before its '?'.
    NavigationUriBuilder& SetFuturePath(const QString& futurePath);
    NavigationUriBuilder& SetObjectData(std::any object, NavigationUriSerializationBehavior behavior);

    /// The URI as it stands, with the attachment. Throws as the constructor of NavigationUri does.
    NavigationUri Create() const;

    QString ToString() const { return parts_.ToString(); }

private:
    UriText parts_;
    std::optional<NavigationUriAttachment> attachment_;
};

} // namespace Korvid
