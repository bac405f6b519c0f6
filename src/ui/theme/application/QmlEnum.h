#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// QML_ENUM(Name, enumerators...) lets views write `Name.Enumerator` for a plain `enum class Name` of any folder, and
/// compare it with properties of that type. It goes into a header of the QML module, inside namespace Korvid. The
/// values are the enumeration's own, and a name that it lacks does not compile.
#ifdef Q_MOC_RUN
#define QML_ENUM(Name, ...)                                                                                            \
    namespace Name##ForViews {                                                                                         \
        Q_NAMESPACE                                                                                                    \
        QML_NAMED_ELEMENT(Name)                                                                                        \
        enum Value { __VA_ARGS__ };                                                                                    \
        Q_ENUM_NS(Value)                                                                                               \
    }
#else
#define QML_ENUM(Name, ...)                                                                                            \
    namespace Name##ForViews {                                                                                         \
        Q_NAMESPACE                                                                                                    \
        using enum Name;                                                                                               \
    }
#endif
