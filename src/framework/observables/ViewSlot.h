#pragma once

#include "framework/observables/ViewAccess.h"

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
