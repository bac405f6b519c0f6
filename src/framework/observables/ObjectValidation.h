#pragma once

#include "framework/observables/IObjectValidation.h"
#include "framework/observables/PropertyConstraint.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Quillmark {

template <class... Types>
class PropertyConstraintFactory;

/// The property whose validation changed, as a listener of `ValidationChanged` learns it.
struct ValidationEventArgs {
    QString PropertyName;
};

/// The validation rules of one object, which holds it as a field. It belongs to that object's thread.
///
///     Validation.AddValidationForProperty("Age", [this] { return Age(); })
///         .AddValidation([](int age) { return age >= 0; }, [](int) { return "(X) Too young"; });
///
/// `ErrorsChanged` carries the name of a property whose messages changed since they were read: a rule's outcome
/// flipped, or its message has a new text.
class ObjectValidation final : public IObjectValidation {
public:
    /// Nothing here raises it; each raise also raises `ErrorsChanged` for its property. For an object that announces
    /// changes of its validation that the rules do not see.
    Event<ValidationEventArgs> ValidationChanged;

    ObjectValidation();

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

    QList<ValidationMessage> PreviewErrors(const QString& propertyName, const QVariant& value) const override;
    QList<ValidationMessage> GetValidationMessages(const QString& propertyName) const override;
    bool HasErrors(const QString& propertyName) const override;
    /// Whether the object as a whole has messages: those of the rules over the empty name, not of its properties.
    bool HasErrors() const override;
    /// `GetValidationResult`.
    QVariantList GetErrors(const QString& propertyName) const override;

    /// Observable. The messages of `GetValidationMessages`, each as a `QVariant`.
    QVariantList GetValidationResults(const QString& propertyName) const;
    /// `GetValidationResults`.
    QVariantList GetValidationResult(const QString& propertyName) const;

private:
    template <class...>
    friend class PropertyConstraintFactory;
    friend class PropertyConstraint;

    void Add(QStringList propertyNames, PropertyConstraint::Functions functions);
    void InvokeErrorChanged(const QString& propertyName) const;
    QList<ValidationMessage> Collect(const QString& propertyName,
                                     FunctionRef<ValidationMessage(const PropertyConstraint&)> messageOf) const;

    std::vector<std::unique_ptr<PropertyConstraint>> constraints_;
    Subscription forwarding_;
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
        const auto messageOf = [=](const Values& values) { return MessageOf(std::apply(message, values)); };
        // A value that does not fit, or a function that fails, gives no message; a failure to read the other
        // properties is the preview's.
        const auto preview = [=, self = *this](const QString& name, const QVariant& value) {
            const auto values = self.ValuesWith(name, value);
            if (!values)
                return ValidationMessage();
            try {
                return std::apply(validation, *values) ? ValidationMessage() : messageOf(*values);
            } catch (...) {
                return ValidationMessage();
            }
        };
        owner_.Add(names_, {[=, values = values_] { return std::apply(validation, values()); },
                            [=, values = values_] { return messageOf(values()); }, preview});
        return *this;
    }

private:
    static ValidationMessage MessageOf(const QString& text) { return ValidationMessage::Parse(text); }
    static ValidationMessage MessageOf(const ValidationMessage& message) { return message; }

    /// The values with the one of `name` replaced, if `value` fits. A rule over one property converts the value and
    /// reads no property; one over several takes only a value of the property's own type.
    std::optional<Values> ValuesWith(const QString& name, QVariant value) const {
        if constexpr (sizeof...(Types) == 1) {
            using Type = std::tuple_element_t<0, Values>;
            if (!value.convert(QMetaType::fromType<Type>()))
                return std::nullopt;
            return Values(value.value<Type>());
        } else {
            Values values = values_();
            qsizetype index = 0;
            const auto replace = [&]<class Type>(Type& slot) {
                if (names_[index++] != name)
                    return true;
                if (value.metaType() != QMetaType::fromType<Type>())
                    return false;
                slot = value.value<Type>();
                return true;
            };
            if (!std::apply([&](auto&... slots) { return (replace(slots) && ...); }, values))
                return std::nullopt;
            return values;
        }
    }

    ObjectValidation& owner_;
    QStringList names_;
    std::function<Values()> values_;
};

} // namespace Quillmark
