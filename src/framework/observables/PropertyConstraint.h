#pragma once

#include "framework/events/Subscription.h"
#include "framework/observables/Derived.h"
#include "framework/observables/ValidationMessage.h"

#include <QStringList>
#include <QVariant>

namespace Quillmark {

class ObjectValidation;

/// One validation rule over one or more properties. A rule that fails to evaluate counts as satisfied, and a message
/// that fails, or has no severity, reports nothing. It belongs to its object's thread.
class PropertyConstraint {
public:
    struct Functions {
        std::function<bool()> IsSatisfied;
        std::function<ValidationMessage()> Message;
        /// The message with one property's value replaced; empty for a value that does not fit.
        std::function<ValidationMessage(const QString& propertyName, const QVariant& value)> Preview;
    };

    PropertyConstraint(ObjectValidation& owner, QStringList propertyNames, Functions functions);

    const QStringList& PropertyNames() const { return propertyNames_; }
    /// Observable; in its one-line form and read back, so that a marker in its text becomes its severity. From a call
    /// on, the next change of the message, by a flip of the outcome or a new text, raises the owner's `ErrorsChanged`
    /// for each property.
    ValidationMessage Message() const;
    /// Never throws: a failure that the rule's own preview lets through becomes a message of its text.
    ValidationMessage PreviewErrors(const QString& propertyName, const QVariant& value) const;

private:
    void OnMessageChanged() const;

    ObjectValidation& owner_;
    QStringList propertyNames_;
    Functions functions_;
    Derived<bool> isSatisfied_;
    Derived<ValidationMessage> message_;
    mutable bool wasMessageRead_ = false;
    mutable Subscription watch_;
};

} // namespace Quillmark
