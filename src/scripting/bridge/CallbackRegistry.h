#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "scripting/runtime/ScriptRuntime.h"

#include <QHash>

namespace Korvid {

class NativeFunction;

/// The calls that outlive one trip over the bridge: native functions that scripts hold, and native waits for promises.
/// Scripts name both by id, through the module engine_internal/v1. Script thread.
class CallbackRegistry {
public:
    explicit CallbackRegistry(ScriptRuntime& runtime);
    /// Fails the pending waits.
    ~CallbackRegistry();

    /// The script function that calls `function` for as long as somebody else keeps that alive.
    JSValueRef WrapDelegate(const std::shared_ptr<NativeFunction>& function);
    std::shared_ptr<NativeFunction> GetCallback(const QString& id);

    /// Nothing when the value is no promise.
    std::optional<Task<Value>> AttachToPromiseAsync(JSValueRef promise);
    /// Takes the wait out of the registry; nothing when it has ended already.
    std::optional<TaskCompletionSource<Value>> TakeWait(const QString& id);

private:
    void FailWaits(const std::exception_ptr& error);

    QString NewId() { return QString::number(++lastId_); }
    void SweepDelegates();

    ThreadAffinity thread_;
    ScriptRuntime& runtime_;
    JSValueRef wrapDelegate_;
    JSValueRef attachToPromise_;

    quint64 lastId_ = 0;
    QHash<QString, std::weak_ptr<NativeFunction>> delegates_;
    /// A page hands over the same functions with every update; they keep their ids.
    std::map<std::weak_ptr<NativeFunction>, QString, std::owner_less<>> delegateIds_;
    qsizetype nextSweepSize_ = 0;
    std::map<QString, TaskCompletionSource<Value>> waits_;
};

} // namespace Korvid
