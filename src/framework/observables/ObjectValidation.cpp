#include "framework/observables/ObjectValidation.h"

namespace Quillmark {

QList<ValidationMessage> ObjectValidation::GetValidationMessages(const QString& propertyName) const {
    return Collect(propertyName, [](const PropertyConstraint& constraint) { return constraint.Message(); });
}

bool ObjectValidation::HasErrors(const QString& propertyName) const {
    return !GetValidationMessages(propertyName).isEmpty();
}

QList<ValidationMessage> ObjectValidation::PreviewErrors(const QString& propertyName, const QVariant& value) const {
    return Collect(propertyName,
                   [&](const PropertyConstraint& constraint) { return constraint.PreviewErrors(propertyName, value); });
}

void ObjectValidation::Add(QStringList propertyNames, PropertyConstraint::Functions functions) {
    constraints_.push_back(
        std::make_unique<PropertyConstraint>(std::move(propertyNames), std::move(functions), ErrorsChanged));
}

QList<ValidationMessage> ObjectValidation::Collect(const QString& propertyName,
                                                   FunctionRef<QString(const PropertyConstraint&)> messageOf) const {
    QList<ValidationMessage> messages;
    for (const auto& constraint : constraints_) {
        if (!constraint->PropertyNames().contains(propertyName))
            continue;
        if (const QString text = messageOf(*constraint); !text.isEmpty())
            messages.append(ValidationMessage::Parse(text));
    }
    return messages;
}

} // namespace Quillmark
