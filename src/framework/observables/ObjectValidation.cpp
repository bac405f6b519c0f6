/*
 * Answers queries about an object's properties by asking its rules in the order they were added.
 * Current messages and previews of a proposed value go through one shared filter, and the error
 * checks and QVariant lists build on the message query. Change reports flow the other way, from a
 * rule or a raise of ValidationChanged into ErrorsChanged.
 */
#include "framework/observables/ObjectValidation.h"

namespace Quillmark {

ObjectValidation::ObjectValidation()
    : forwarding_(ValidationChanged.Subscribe(
          [this](const ValidationEventArgs& change) { InvokeErrorChanged(change.PropertyName); })) {}

QList<ValidationMessage> ObjectValidation::PreviewErrors(const QString& propertyName, const QVariant& value) const {
    // Does not mark the rules' messages as read, so a preview by itself arms no later
    // ErrorsChanged.
    return Collect(propertyName,
                   [&](const PropertyConstraint& constraint) { return constraint.PreviewErrors(propertyName, value); });
}

QList<ValidationMessage> ObjectValidation::GetValidationMessages(const QString& propertyName) const {
    return Collect(propertyName, [](const PropertyConstraint& constraint) { return constraint.Message(); });
}

bool ObjectValidation::HasErrors(const QString& propertyName) const {
    // A message of any severity counts, Info included, and asking arms change reports just as
    // reading the messages does.
    return !GetValidationMessages(propertyName).isEmpty();
}

bool ObjectValidation::HasErrors() const {
    return HasErrors(QString());
}

QVariantList ObjectValidation::GetErrors(const QString& propertyName) const {
    return GetValidationResult(propertyName);
}

QVariantList ObjectValidation::GetValidationResults(const QString& propertyName) const {
    QVariantList results;
    for (const ValidationMessage& message : GetValidationMessages(propertyName))
        results.append(QVariant::fromValue(message));
    return results;
}

QVariantList ObjectValidation::GetValidationResult(const QString& propertyName) const {
    return GetValidationResults(propertyName);
}

void ObjectValidation::Add(QStringList propertyNames, PropertyConstraint::Functions functions) {
    // A rule's lambdas capture its address, so it lives on the heap and stays put when the vector
    // grows.
    constraints_.push_back(std::make_unique<PropertyConstraint>(*this, std::move(propertyNames), std::move(functions)));
}

void ObjectValidation::InvokeErrorChanged(const QString& propertyName) const {
    ErrorsChanged.Raise(propertyName);
}

QList<ValidationMessage>
ObjectValidation::Collect(const QString& propertyName,
                          FunctionRef<ValidationMessage(const PropertyConstraint&)> messageOf) const {
    QList<ValidationMessage> messages;
    for (const auto& constraint : constraints_) {
        // With rules over {"Age"} and {"Age", "Name"}, asking for "Name" evaluates only the
        // second.
        if (!constraint->PropertyNames().contains(propertyName))
            continue;
        if (ValidationMessage message = messageOf(*constraint); !message.IsEmpty())
            messages.append(std::move(message));
    }
    return messages;
}

} // namespace Quillmark
