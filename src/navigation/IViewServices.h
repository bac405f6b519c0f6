#pragma once

#include "framework/tasks/Task.h"
#include "navigation/MenuPositioning.h"

class QQuickItem;

namespace Korvid {

class IJsObject;

/// What any component may ask of the user interface.
class IViewServices {
public:
    virtual ~IViewServices() = default;

    /// Logs the error and goes to the error page.
    virtual Task<> ShowErrorOnErrorPageAsync(std::exception_ptr error, QString message = {}) = 0;

    /// Shows a script's menu items at `anchor`, which may be null and is valid only during the call.
    virtual Task<> DisplayPopupMenuFromJsObject(std::shared_ptr<IJsObject> menu, QQuickItem* anchor,
                                                QList<MenuPositioning> preferredPositionings) = 0;
};

} // namespace Korvid
