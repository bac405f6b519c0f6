#pragma once

#include "framework/observables/Untracked.h"
#include "framework/observables/ViewAccess.h"

namespace Quillmark {

/// Runs a property's accessor for a view: untracked, since no computation in C++ depends on what a binding reads, and
/// a failure is logged, as QML cannot catch it. A read then gives the view a value-initialised value.
template <class Body>
std::invoke_result_t<Body&> AccessForView(const char* className, const char* accessor, Body&& body) {
    return CallForView(className, accessor, [&] {
        const Untracked untracked;
        return body();
    });
}

} // namespace Quillmark

// clang-format off

// The one way to declare a Qt property whose accessors are our own functions, for QML calls them directly. Each macro
// declares the Q_PROPERTY with the attributes that follow as written (NOTIFY, CONSTANT, FINAL, REQUIRED ...), and a
// wrapper for each accessor, `GetterForView` and `SetterForView`, that runs it through AccessForView. The accessors
// stay ordinary members for C++. A type with a comma in it needs an alias.

/// VIEW_PROPERTY(Type, name, Getter, attributes...) reads `Getter()`.
#define VIEW_PROPERTY(Type, Name, Getter, ...)                                                                         \
    Q_PROPERTY(Type Name READ Getter##ForView __VA_ARGS__)                                                             \
    QUILLMARK_VIEW_READ(Type, Getter)

/// VIEW_WRITABLE_PROPERTY(Type, name, Getter, Setter, attributes...) reads `Getter()` and writes `Setter(value)`.
#define VIEW_WRITABLE_PROPERTY(Type, Name, Getter, Setter, ...)                                                        \
    Q_PROPERTY(Type Name READ Getter##ForView WRITE Setter##ForView __VA_ARGS__)                                       \
    QUILLMARK_VIEW_READ(Type, Getter)                                                                                  \
    QUILLMARK_VIEW_WRITE(Type, Setter)

/// VIEW_WRITABLE_MEMBER(Type, name, member, Setter, attributes...) reads the data member and writes `Setter(value)`.
#define VIEW_WRITABLE_MEMBER(Type, Name, Member, Setter, ...)                                                          \
    Q_PROPERTY(Type Name MEMBER Member WRITE Setter##ForView __VA_ARGS__)                                              \
    QUILLMARK_VIEW_WRITE(Type, Setter)

#ifdef Q_MOC_RUN

#define QUILLMARK_VIEW_READ(...)
#define QUILLMARK_VIEW_WRITE(...)

#else

// moc calls them on a mutable object, so a getter that is not const may be wrapped too.
#define QUILLMARK_VIEW_READ(Type, Getter)                                                                              \
    Type Getter##ForView() {                                                                                           \
        return ::Quillmark::AccessForView(staticMetaObject.className(), #Getter, [&]() -> Type { return Getter(); });  \
    }

#define QUILLMARK_VIEW_WRITE(Type, Setter)                                                                             \
    void Setter##ForView(Type value) {                                                                                 \
        ::Quillmark::AccessForView(staticMetaObject.className(), #Setter,                                              \
                                   [&] { static_cast<void>(Setter(std::move(value))); });                              \
    }

#endif

// clang-format on
