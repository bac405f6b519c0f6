#pragma once

#include "framework/observables/ViewAccess.h"

namespace Quillmark {

/// Wraps a handler that C++ connects to a signal of a view, or of the browser, that QML or the event loop emits: it
/// runs inside that emit, so, as with VIEW_SLOT, it runs through CallForView, and a failure is logged under the class
/// and name given instead of unwinding into QML.
template <class Handler>
auto ForViewSignal(const char* className, const char* name, Handler handler) {
    return [className, name, handler = std::move(handler)](const auto&... arguments) -> void {
        CallForView(className, name, [&] { handler(arguments...); });
    };
}

} // namespace Quillmark

// clang-format off

/// VIEW_SLOT(Name, (parameters) qualifiers, expression) declares `Q_SLOT void Name(parameters)` for a slot that a
/// view's signal is connected to. It runs inside the emitting view's own call, so, as with VIEW_INVOKABLE, its body
/// runs through CallForView, and a failure is logged instead of unwinding into QML.
#ifdef Q_MOC_RUN
#define VIEW_SLOT(Name, Parameters, ...) Q_SLOT void Name Parameters;
#else
#define VIEW_SLOT(Name, Parameters, ...)                                                                               \
    void Name Parameters {                                                                                             \
        ::Quillmark::CallForView(staticMetaObject.className(), #Name, [&] { __VA_ARGS__; });                           \
    }
#endif

// clang-format on
