#pragma once

#include "framework/support/FunctionRef.h"

#include <QObject>

#include <memory>

namespace Quillmark {

/// Runs a property's getter or setter for a view: untracked, and a failure is logged, as QML cannot catch it.
void RunForView(const char* property, FunctionRef<void()> access);

/// The cell's value, or an empty one after a failure.
template <class Cell>
auto ReadForView(const char* property, const Cell& cell) {
    decltype(cell.Get()) value{};
    RunForView(property, [&] { value = cell.Get(); });
    return value;
}

/// Keeps an object that a view showed until the event loop's next turn: the view that is going away still has bindings
/// to it, and it may be running the very function that removed it.
void ReleaseAfterViews(std::shared_ptr<QObject> object);

/// Holds the object that views got from one property, since they have only a pointer. It belongs to the UI thread.
class ShownObject {
public:
    template <class Type>
    Type* Show(const std::shared_ptr<Type>& object) {
        Hold(object);
        return object.get();
    }

    void Hold(std::shared_ptr<QObject> object);

private:
    std::shared_ptr<QObject> object_;
};

} // namespace Quillmark
