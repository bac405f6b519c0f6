#pragma once

#include "navigation/uris/NavigationUriBuilder.h"

namespace Korvid {

/// The targets of the error page: its texts as parameters, and the error it shows in memory. Any thread.
namespace NavigationUriCustomizingError {

struct MessageDetails {
    QString Message;
    std::optional<QString> Description;
    std::optional<QString> Code;
};

/// Replaces the parameters. A null message is written as null; a missing description or code is left out.
NavigationUriBuilder& SetMessageDetails(NavigationUriBuilder& builder, const QString& message,
                                        const std::optional<QString>& description = {},
                                        const std::optional<QString>& code = {});
/// The standard title and description, with the error attached.
NavigationUriBuilder& SetException(NavigationUriBuilder& builder, std::exception_ptr error);

/// The standard title stands in for a missing message.
MessageDetails GetMessageDetails(const NavigationUri& uri);
/// Null when none is attached; throws InvalidCastException when something else is.
std::exception_ptr GetException(const NavigationUri& uri);

} // namespace NavigationUriCustomizingError

} // namespace Korvid
