#pragma once

#include "framework/observables/PropertyConstraint.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Quillmark {

template <class... Types>
class PropertyConstraintFactory;

/// The validation rules of one object, which holds it as a field. It belongs to that object's thread.
///
///     Validation.AddValidationForProperty("Age", [this] { return Age(); })
///         .AddValidation([](int age) { return age >= 0; }, [](int) { return "(X) Too young"; });
class ObjectValidation {
public:
    /// Carries the name of a property for which a rule's outcome flipped since its messages were read.
    Event<QString> ErrorsChanged;

    template <class Getter>
    auto AddValidationForProperty(const QString& name, Getter getter) {
        return PropertyConstraintFactory<decltype(getter())>(*this, {name}, [=] { return std::tuple(getter()); });
    }

    template <class FirstGetter, class SecondGetter>
    auto AddValidationForProperties(const QString& firstName, FirstGetter first, const QString& secondName,
                                    SecondGetter second) {
        return PropertyConstraintFactory<decltype(first()), decltype(second())>(
            *this, {firstName, secondName}, [=] { return std::tuple(first(), second()); });
    }

    /// Observable, and in the order in which the rules were added.
    QList<ValidationMessage> GetValidationMessages(const QString& propertyName) const;
    /// Whether there is a message of any severity.
    bool HasErrors(const QString& propertyName) const;
    /// The messages that the property would have with `value`; none for a value of the wrong type.
    QList<ValidationMessage> PreviewErrors(const QString& propertyName, const QVariant& value) const;

private:
    template <class...>
    friend class PropertyConstraintFactory;

    void Add(QStringList propertyNames, PropertyConstraint::Functions functions);
    QList<ValidationMessage> Collect(const QString& propertyName,
                                     FunctionRef<QString(const PropertyConstraint&)> messageOf) const;

    std::vector<std::unique_ptr<PropertyConstraint>> constraints_;
};

/// Adds rules over the same properties. It belongs to their object's thread.
template <class... Types>
class PropertyConstraintFactory {
public:
    using Values = std::tuple<Types...>;

    PropertyConstraintFactory(ObjectValidation& owner, QStringList names, std::function<Values()> values)
        : owner_(owner), names_(std::move(names)), values_(std::move(values)) {}

    /// Both functions take the properties' values and may read anything observable. `message` returns a
    /// `ValidationMessage` or its one-line form.
    template <class Validation, class Message>
    PropertyConstraintFactory& AddValidation(Validation validation, Message message) {
        const auto text = [=](const Values& values) { return TextOf(std::apply(message, values)); };
        const auto preview = [=, self = *this](const QString& name, const QVariant& value) {
            const auto values = self.ValuesWith(name, value);
            return !values || std::apply(validation, *values) ? QString() : text(*values);
        };
        owner_.Add(names_, {[=, values = values_] { return std::apply(validation, values()); },
                            [=, values = values_] { return text(values()); }, preview});
        return *this;
    }

private:
    static QString TextOf(const QString& text) { return text; }
    static QString TextOf(const ValidationMessage& message) { return message.ToString(); }

    /// The present values with one replaced, if `value` fits. Only a rule over a single property converts it.
    std::optional<Values> ValuesWith(const QString& name, QVariant value) const {
        Values values = values_();
        qsizetype index = 0;
        const auto replace = [&]<class Type>(Type& slot) {
            if (names_[index++] != name)
                return true;
            const auto type = QMetaType::fromType<Type>();
            if (value.metaType() != type && !(sizeof...(Types) == 1 && value.convert(type)))
                return false;
            slot = value.value<Type>();
            return true;
        };
        if (!std::apply([&](auto&... slots) { return (replace(slots) && ...); }, values))
            return std::nullopt;
        return values;
    }

    ObjectValidation& owner_;
    QStringList names_;
    std::function<Values()> values_;
};

} // namespace Quillmark
