/*
 * Keeps one script handler per business-object type and calls it for a record's synchronization
 * state. Scripts register through the module `syncState`, and callers fetch the handler with
 * GetHandler and then await its ProcessAsync. The table is shared between threads and guarded by
 * the mutex, which is released before a handler runs.
 */
#include "script_api/syncstate/CustomizingSyncStateService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/ValueExcerpt.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {

Task<JsObjectPtr> BusinessObjectSyncStateHandler::ProcessAsync(ValueMap record) const {
    const Value state = co_await handler_->CallSynchronousThisAsync({Value(std::move(record))});
    if (state.IsNullOrUndefined())
        co_return nullptr;
    JsObjectPtr object = AsJsObject(state);
    // Taken as none, a mistyped answer would only hide the record's state from the technician.
    if (!object) {
        throw JsApiInvalidUsageException(
            u"The answer of a sync state handler must be an object, null or undefined; it is "_s +
            DescribeScriptValue(state) + u'.');
    }
    co_return object;
}

std::vector<ScriptModule> CustomizingSyncStateService::ProvidedInterfaces() {
    return {{.Name = u"syncState"_s,
             .Wrapper = u":/script_api/syncstate/syncState.js"_s,
             .Methods = {{"RegisterSyncStateHandler", this, &CustomizingSyncStateService::RegisterSyncStateHandler}}}};
}

void CustomizingSyncStateService::RegisterSyncStateHandler(QString businessObjectType, JsFunctionPtr handler) {
    if (!handler)
        throw JsApiInvalidUsageException(u"The sync state handler of '"_s + Excerpt(businessObjectType) +
                                         u"' is missing."_s);
    const std::scoped_lock lock(mutex_);
    // Check and insertion share one lock, so of two simultaneous registrations for a type exactly
    // one succeeds.
    if (handlers_.contains(businessObjectType))
        throw ArgumentException(u"A sync state handler for '"_s + Excerpt(businessObjectType) +
                                u"' is already registered."_s);
    handlers_.insert(businessObjectType, std::make_shared<BusinessObjectSyncStateHandler>(std::move(handler)));
}

std::shared_ptr<BusinessObjectSyncStateHandler>
CustomizingSyncStateService::GetHandler(const QString& businessObjectType) const {
    const std::scoped_lock lock(mutex_);
    // An unknown type yields a null pointer. The shared pointer keeps a handler alive for its
    // caller even if ResetAsync clears the table meanwhile.
    return handlers_.value(businessObjectType);
}

Task<> CustomizingSyncStateService::ResetAsync() {
    const std::scoped_lock lock(mutex_);
    handlers_.clear();
    // Nothing is awaited here, so the lock never spans a suspension.
    return {};
}

} // namespace Korvid
