/*
 * Starts the calls that the constructor's Wrap prepared: it sets either invoke_ or bind_, and that
 * decides which of the two entry points accepts the function. For an asynchronous call the
 * arguments are read before the work is queued, so a wrong one is refused at once, while the owner
 * is locked only when the work starts.
 */
#include "scripting/modules/NativeFunction.h"

#include "framework/tasks/Executor.h"

namespace Korvid {
namespace {

std::shared_ptr<const void> Lock(const std::optional<std::weak_ptr<const void>>& owner) {
    // Without an owner nothing is checked, whereas an expired one throws; the optional keeps the
    // two apart.
    if (!owner)
        return nullptr;
    std::shared_ptr<const void> locked = owner->lock();
    if (!locked)
        throw ObjectDisposedException(u"The native object behind the called function no longer exists."_s);
    return locked;
}

} // namespace

NativeFunction NativeFunction::OwnedBy(std::weak_ptr<const void> owner) const {
    NativeFunction copy = *this;
    copy.owner_ = std::move(owner);
    return copy;
}

NativeFunction NativeFunction::Named(QString name) const {
    NativeFunction copy = *this;
    if (copy.name_.isEmpty())
        copy.name_ = std::move(name);
    return copy;
}

Value NativeFunction::Invoke(Arguments arguments) const {
    if (IsAsync())
        throw NotSupportedException(u"The return parameters of the called function are not supported."_s);
    const auto owner = Lock(owner_);
    return invoke_(arguments, name_);
}

Task<Value> NativeFunction::InvokeAsync(Arguments arguments) const {
    if (!IsAsync())
        throw InvalidOperationException(u"The called function is not asynchronous."_s);
    auto start = [call = bind_(arguments, name_), owner = owner_] {
        // Released when call() has returned its task, so it covers the start and not what a
        // coroutine does later.
        const auto locked = Lock(owner);
        return call();
    };
    return (thread_ ? thread_ : Executor::Current())->InvokeAsync(std::move(start));
}

Task<Value> NativeFunction::ResultOfAsync(Task<> task) {
    co_await std::move(task);
    co_return Value();
}

} // namespace Korvid
