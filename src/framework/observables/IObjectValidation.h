#pragma once

#include "framework/observables/IDataErrorNotification.h"
#include "framework/observables/ValidationMessage.h"

#include <QVariant>

namespace Quillmark {

/// The validation of an object's properties by rules. It belongs to the object's thread.
class IObjectValidation : public IDataErrorNotification {
public:
    /// The messages that the property would have with `value`, which is not stored.
    virtual QList<ValidationMessage> PreviewErrors(const QString& propertyName, const QVariant& value) const = 0;
    /// Observable, and in the order in which the rules were added.
    virtual QList<ValidationMessage> GetValidationMessages(const QString& propertyName) const = 0;
    /// Observable. Whether the property has a message of any severity.
    virtual bool HasErrors(const QString& propertyName) const = 0;
    using IDataErrorNotification::HasErrors;
};

} // namespace Quillmark
