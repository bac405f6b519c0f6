/*
 * Evaluates one rule lazily through two derived values, the outcome and the message that depends
 * on it. The first read of the message starts an observer on both, and each read arms one report
 * to the owner. A preview bypasses the derived values and runs the rule's own function.
 */
#include "framework/observables/PropertyConstraint.h"

#include "framework/errors/Exception.h"
#include "framework/observables/ObjectValidation.h"
#include "framework/observables/Observe.h"

namespace Quillmark {
namespace {

template <class Function, class Result>
Result ResultOr(const Function& function, Result fallback) {
    try {
        return function();
    } catch (...) {
        return fallback;
    }
}

ValidationMessage ThroughTextForm(const ValidationMessage& message) {
    // The emptiness test comes first because ToString throws for a message without a severity.
    return message.IsEmpty() ? ValidationMessage() : ValidationMessage::Parse(message.ToString());
}

} // namespace

PropertyConstraint::PropertyConstraint(ObjectValidation& owner, QStringList propertyNames, Functions functions)
    : owner_(owner),
      propertyNames_(std::move(propertyNames)),
      functions_(std::move(functions)),
      isSatisfied_([this] { return ResultOr(functions_.IsSatisfied, true); }),
      message_([this] {
          // The message function runs only while the rule is broken, so a satisfied rule does not
          // depend on what that function reads.
          return isSatisfied_.Get() ? ValidationMessage()
                                    : ThroughTextForm(ResultOr(functions_.Message, ValidationMessage()));
      }) {}

ValidationMessage PropertyConstraint::Message() const {
    // Watching the outcome along with the message lets a flip count even if the message stays
    // empty.
    if (!watch_)
        watch_ =
            Observe([this] { return std::pair(isSatisfied_.Get(), message_.Get()); }, [this] { OnMessageChanged(); });
    wasMessageRead_ = true;
    return message_.Get();
}

ValidationMessage PropertyConstraint::PreviewErrors(const QString& propertyName, const QVariant& value) const {
    try {
        return functions_.Preview(propertyName, value);
    } catch (...) {
        return ValidationMessage::Parse(MessageOf(std::current_exception()));
    }
}

void PropertyConstraint::OnMessageChanged() const {
    // Cleared before raising, so a handler that reads the message again arms the next report.
    // Three changes after a single read raise the event once per property, not three times.
    if (!std::exchange(wasMessageRead_, false))
        return;
    for (const QString& name : propertyNames_)
        owner_.InvokeErrorChanged(name);
}

} // namespace Quillmark
