/*
 * Lets script handles outlive the engine they came from. Access to the engine is granted only on
 * the script thread and until the link is disconnected. Objects released on other threads are
 * queued and unprotected later on the script thread.
 */
#include "scripting/bridge/EngineLink.h"

#include "scripting/bridge/JsCustomizingEngine.h"

namespace Korvid {
namespace {

const QString ShutDownMessage = u"Js engine was shut down"_s;

} // namespace

EngineLink::EngineLink(JsCustomizingEngine& engine) : engine_(&engine) {}

ObjectDisposedException EngineLink::ShutDownError() {
    return ObjectDisposedException(ShutDownMessage);
}

bool EngineLink::IsShutDownError(const std::exception_ptr& error) {
    // Follows the inner exceptions, so a shutdown error wrapped twice is found in the third round;
    // an exception of a foreign type ends the search.
    for (std::exception_ptr current = error; current;) {
        if (const auto* disposed = ExceptionAs<ObjectDisposedException>(current);
            disposed && disposed->Message() == ShutDownMessage)
            return true;
        const auto* ours = ExceptionAs<Exception>(current);
        current = ours ? ours->InnerException() : nullptr;
    }
    return false;
}

JsCustomizingEngine& EngineLink::Engine() const {
    if (!IsAlive())
        throw ShutDownError();
    if (!IsOnScriptThread()) {
        throw InvalidOperationException(
            u"A live script object can only be read on the script thread. Take a snapshot of it."_s);
    }
    return *engine_;
}

void EngineLink::Release(JSValueRef object) {
    if (!IsAlive())
        return;
    if (IsOnScriptThread()) {
        JSValueUnprotect(Engine().Runtime().Context(), object);
        return;
    }
    std::unique_lock lock(droppedMutex_);
    dropped_.push_back(object);
    // Only the drop that finds the queue empty posts a task: a thousand drops before it runs share
    // that one.
    const bool isFirst = dropped_.size() == 1;
    lock.unlock();
    if (isFirst)
        thread_->Post([self = shared_from_this()] { self->ReleaseDropped(); });
}

void EngineLink::ReleaseDropped() {
    std::unique_lock lock(droppedMutex_);
    // Emptying the queue under the lock makes the next drop the first again, which posts a new
    // task.
    const std::vector<JSValueRef> objects = std::exchange(dropped_, {});
    lock.unlock();
    // Checks again whether the engine is alive, since it may have gone while the task was queued.
    for (const JSValueRef object : objects)
        Release(object);
}

} // namespace Korvid
