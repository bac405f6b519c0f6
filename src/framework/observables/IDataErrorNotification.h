#pragma once

#include "framework/events/Event.h"

#include <QVariantList>

namespace Quillmark {

/// What a view asks of an object whose values may be in error, to show the errors next to the field. It belongs to
/// the object's thread.
class IDataErrorNotification {
public:
    /// Carries the name of a property whose errors may have changed.
    Event<QString> ErrorsChanged;

    /// Observable. Whether the object as a whole has errors.
    virtual bool HasErrors() const = 0;
    /// Observable. The errors of one property; the empty name stands for the object as a whole.
    virtual QVariantList GetErrors(const QString& propertyName) const = 0;

    IDataErrorNotification() = default;
    virtual ~IDataErrorNotification() = default;
    Q_DISABLE_COPY_MOVE(IDataErrorNotification)
};

} // namespace Quillmark
