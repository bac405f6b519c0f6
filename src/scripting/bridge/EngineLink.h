#pragma once

#include "framework/tasks/Executor.h"

#include <atomic>
#include <mutex>
#include <thread>

struct OpaqueJSValue;

namespace Korvid {

class JsCustomizingEngine;

/// What a handle knows of the engine generation that it came from, and may outlive. Any thread.
class EngineLink : public std::enable_shared_from_this<EngineLink> {
public:
    /// Script thread.
    explicit EngineLink(JsCustomizingEngine& engine);

    /// What fails whoever needs a generation that is gone.
    static ObjectDisposedException ShutDownError();
    /// Whether `error`, or one inside it, is that failure: work of a generation that the client itself ended, which
    /// ends with it and is nobody's fault.
    static bool IsShutDownError(const std::exception_ptr& error);

    const std::shared_ptr<Executor>& Thread() const { return thread_; }
    bool IsAlive() const { return engine_ != nullptr; }

    /// Throws on another thread than the script thread, and once the engine is gone.
    JsCustomizingEngine& Engine() const;

    /// Ends the protection of a script object, now or soon.
    void Release(const OpaqueJSValue* object);

    /// Script thread.
    void Disconnect() { engine_ = nullptr; }

    bool IsOnScriptThread() const { return std::this_thread::get_id() == threadId_; }

private:
    void ReleaseDropped();

    const std::shared_ptr<Executor> thread_ = Executor::Current();
    const std::thread::id threadId_ = std::this_thread::get_id();
    std::atomic<JsCustomizingEngine*> engine_;

    /// Dropped on other threads. A page or a cache drops thousands at once, which then share one trip.
    std::vector<const OpaqueJSValue*> dropped_;
    std::mutex droppedMutex_;
};

} // namespace Korvid
