#pragma once

#include "framework/observables/Derived.h"
#include "framework/observables/Observable.h"
#include "framework/observables/ViewAccess.h"

// One line per property; those for lists are in framework/collections/ListProperties.h.
//
// Each macro declares the public getter `Type Name() const`, which may implement an interface's, and the private cell
// `Name_`; like Q_OBJECT, it leaves the class in its private section. An expression may use any member, also one
// declared further down. To announce a change that no cell saw, call `Name_.ReportChange()`. A type with a comma in it
// needs an alias.

// clang-format off

// For C++ only. These work in any class and with any copyable type, and need no Q_OBJECT.

/// STORED_VALUE(Type, Name[, initial]) adds `bool SetName(Type)`, which returns whether the value changed.
#define STORED_VALUE(Type, Name, ...)                                                                                  \
    QUILLMARK_STORED(Type, Name, (this, #Name), __VA_ARGS__)

/// DERIVED_VALUE(Type, Name, expression)
#define DERIVED_VALUE(Type, Name, ...)                                                                                 \
    QUILLMARK_DERIVED(Type, Name, (this, #Name), __VA_ARGS__)

// For views too. These need an ObservableObject with Q_OBJECT.

/// STORED_PROPERTY(Type, Name[, initial]) can be written by views as well; what a write sets off runs inside it.
#define STORED_PROPERTY(Type, Name, ...)                                                                               \
    Q_PROPERTY(Type Name READ Name##ForView WRITE Set##Name##ForView NOTIFY Name##Changed)                             \
    QUILLMARK_SIGNAL(Name)                                                                                             \
    QUILLMARK_UNSEEN_BY_MOC(                                                                                           \
        Type Name##ForView() const { return ::Quillmark::ReadForView(#Name, Name##_); }                                \
        void Set##Name##ForView(Type value) {                                                                          \
            ::Quillmark::RunForView(#Name, [&] { Set##Name(std::move(value)); });                                      \
        })                                                                                                             \
    QUILLMARK_STORED(Type, Name, QUILLMARK_VIEWED(Name, Q_EMIT self->Name##Changed()), __VA_ARGS__)

/// DERIVED_PROPERTY(Type, Name, expression)
#define DERIVED_PROPERTY(Type, Name, ...)                                                                              \
    Q_PROPERTY(Type Name READ Name##ForView NOTIFY Name##Changed)                                                      \
    QUILLMARK_DERIVED_FOR_VIEW(Type, Name, __VA_ARGS__)

/// TWO_WAY_PROPERTY(Type, Name, expression, statement) is derived, and `void SetName(Type value)` runs the statement.
#define TWO_WAY_PROPERTY(Type, Name, Expression, ...)                                                                  \
    Q_PROPERTY(Type Name READ Name##ForView WRITE Set##Name##ForView NOTIFY Name##Changed)                             \
    QUILLMARK_ACCESSORS(void Set##Name(Type value) { __VA_ARGS__; })                                                   \
    void Set##Name##ForView(Type value) { ::Quillmark::RunForView(#Name, [&] { Set##Name(std::move(value)); }); }      \
    QUILLMARK_DERIVED_FOR_VIEW(Type, Name, Expression)

/// STORED_OBJECT(Class, Name) is a `std::shared_ptr<Class>` in C++ and a read-only `Class` in views.
#define STORED_OBJECT(Class, Name, ...)                                                                                \
    QUILLMARK_OBJECT_FOR_VIEW(Class, Name)                                                                             \
    QUILLMARK_STORED(std::shared_ptr<Class>, Name, QUILLMARK_OBJECT_VIEWED(Name), __VA_ARGS__)

/// DERIVED_OBJECT(Class, Name, expression). With an expression that reads nothing it is created once, on first use.
#define DERIVED_OBJECT(Class, Name, ...)                                                                               \
    QUILLMARK_OBJECT_FOR_VIEW(Class, Name)                                                                             \
    QUILLMARK_DERIVED(std::shared_ptr<Class>, Name, QUILLMARK_OBJECT_VIEWED(Name), __VA_ARGS__)

// What the macros above are made of. moc gets to see only the properties and their signals.

#define QUILLMARK_SIGNAL(Name)                                                                                         \
    public:                                                                                                            \
    Q_SIGNAL void Name##Changed();                                                                                     \
    private:

#define QUILLMARK_DERIVED_FOR_VIEW(Type, Name, ...)                                                                    \
    QUILLMARK_SIGNAL(Name)                                                                                             \
    QUILLMARK_UNSEEN_BY_MOC(Type Name##ForView() const { return ::Quillmark::ReadForView(#Name, Name##_); })           \
    QUILLMARK_DERIVED(Type, Name, QUILLMARK_VIEWED(Name, Q_EMIT self->Name##Changed()), __VA_ARGS__)

#define QUILLMARK_OBJECT_FOR_VIEW(Class, Name)                                                                         \
    Q_PROPERTY(Class* Name READ Name##ForView NOTIFY Name##Changed)                                                    \
    QUILLMARK_SIGNAL(Name)                                                                                             \
    QUILLMARK_UNSEEN_BY_MOC(                                                                                           \
        Class* Name##ForView() { return Name##Shown_.Show(::Quillmark::ReadForView(#Name, Name##_)); }                 \
        ::Quillmark::ShownObject Name##Shown_;)

#define QUILLMARK_OBJECT_VIEWED(Name)                                                                                  \
    QUILLMARK_VIEWED(Name, self->Name##Shown_.Hold(nullptr); Q_EMIT self->Name##Changed())

#define QUILLMARK_VIEWED(Name, ...)                                                                                    \
    (this, #Name, [](::Quillmark::ObservableObject* owner) {                                                           \
        auto* self = static_cast<decltype(this)>(owner);                                                               \
        __VA_ARGS__;                                                                                                   \
    })

#ifdef Q_MOC_RUN

#define QUILLMARK_UNSEEN_BY_MOC(...)
#define QUILLMARK_ACCESSORS(...)
#define QUILLMARK_STORED(...)
#define QUILLMARK_DERIVED(...)

#else

#define QUILLMARK_UNSEEN_BY_MOC(...) __VA_ARGS__

// An accessor cannot say `override`, since only some implement an interface.
#define QUILLMARK_ACCESSORS(...)                                                                                       \
    public:                                                                                                            \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")           \
    __VA_ARGS__                                                                                                        \
    _Pragma("clang diagnostic pop")                                                                                    \
    private:

#define QUILLMARK_STORED(Type, Name, Identity, ...)                                                                    \
    QUILLMARK_ACCESSORS(                                                                                               \
        Type Name() const { return Name##_.Get(); }                                                                    \
        bool Set##Name(Type value) { return Name##_.Set(std::move(value)); })                                          \
    ::Quillmark::Observable<Type> Name##_{::Quillmark::PropertyIdentity Identity, __VA_ARGS__};

#define QUILLMARK_DERIVED(Type, Name, Identity, ...)                                                                   \
    QUILLMARK_ACCESSORS(Type Name() const { return Name##_.Get(); })                                                   \
    Type Name##Expression() { return __VA_ARGS__; }                                                                    \
    ::Quillmark::Derived<Type> Name##_{::Quillmark::PropertyIdentity Identity, this,                                   \
        [](void* self) { return static_cast<decltype(this)>(self)->Name##Expression(); }};

#endif

// clang-format on
