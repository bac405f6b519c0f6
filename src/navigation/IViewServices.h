#pragma once

#include "framework/tasks/Task.h"

namespace Korvid {

/// What any component may ask of the user interface.
class IViewServices {
public:
    virtual ~IViewServices() = default;

    /// Logs the error and goes to the error page.
    virtual Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message = {}) = 0;
};

} // namespace Korvid
