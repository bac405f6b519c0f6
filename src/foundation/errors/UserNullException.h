#pragma once

#include "framework/errors/Exception.h"

namespace Korvid {

/// No hub-server address is known for the signed-in user.
class UserNullException : public Exception {
public:
    static UserNullException New(const QString& message) { return UserNullException(u"Error: "_s + message); }

protected:
    using Exception::Exception;
};

} // namespace Korvid
