#pragma once

#include "framework/support/FunctionRef.h"

#include <QObject>

#include <exception>
#include <memory>
#include <type_traits>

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

/// Logs that a function views called failed: at Error, naming its class and itself.
void ReportViewCallFailure(const char* className, const char* function, const std::exception_ptr& error);

/// Runs the body of a function that views call. A failure is logged, as QML cannot catch it, and the view gets a
/// value-initialised result.
template <class Body>
std::invoke_result_t<Body&> CallForView(const char* className, const char* function, Body&& body) {
    using Result = std::invoke_result_t<Body&>;
    try {
        return body();
    } catch (...) {
        ReportViewCallFailure(className, function, std::current_exception());
    }
    if constexpr (!std::is_void_v<Result>)
        return Result{};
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

// clang-format off

/// VIEW_INVOKABLE(Type, Name, (parameters) qualifiers, expression) declares `Q_INVOKABLE Type Name(parameters)`, the
/// one way for views and their scripts to call a function: its body is the expression, run through CallForView. A body
/// defined elsewhere is a member named `NameImpl`, in PascalCase, declared beside it. Type may begin with `static`.
#ifdef Q_MOC_RUN
#define VIEW_INVOKABLE(Type, Name, Parameters, ...) Q_INVOKABLE Type Name Parameters;
#else
#define VIEW_INVOKABLE(Type, Name, Parameters, ...)                                                                    \
    Type Name Parameters {                                                                                             \
        return ::Quillmark::CallForView(staticMetaObject.className(), #Name, [&] { return __VA_ARGS__; });             \
    }
#endif

// clang-format on
