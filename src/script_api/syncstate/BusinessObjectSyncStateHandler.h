#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

/// A script's handler of the synchronization state of one business-object type, which the dashboard's
/// synchronization tab asks about records of that type. Immutable; any thread.
class BusinessObjectSyncStateHandler {
public:
    explicit BusinessObjectSyncStateHandler(JsObjectPtr handler) : handler_(std::move(handler)) {}

    const JsObjectPtr& Handler() const { return handler_; }

    /// Calls the handler with the record; null when it returns null or undefined. Throws `JsApiInvalidUsageException`
    /// when it returns another value than an object.
    Task<JsObjectPtr> ProcessAsync(ValueMap record) const;

private:
    const JsObjectPtr handler_;
};

} // namespace Korvid
