#include "framework/observables/PropertyConstraint.h"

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

} // namespace

PropertyConstraint::PropertyConstraint(QStringList propertyNames, Functions functions,
                                       const Event<QString>& errorsChanged)
    : propertyNames_(std::move(propertyNames)),
      functions_(std::move(functions)),
      errorsChanged_(errorsChanged),
      isSatisfied_([this] { return ResultOr(functions_.IsSatisfied, true); }),
      message_([this] { return isSatisfied_.Get() ? QString() : ResultOr(functions_.Message, QString()); }) {}

QString PropertyConstraint::Message() const {
    if (!outcome_)
        outcome_ = Observe([this] { return isSatisfied_.Get(); }, [this] { OnOutcomeFlipped(); });
    wasMessageRead_ = true;
    return message_.Get();
}

QString PropertyConstraint::PreviewErrors(const QString& propertyName, const QVariant& value) const {
    return ResultOr([&] { return functions_.Preview(propertyName, value); }, QString());
}

void PropertyConstraint::OnOutcomeFlipped() const {
    if (!std::exchange(wasMessageRead_, false))
        return;
    for (const QString& name : propertyNames_)
        errorsChanged_.Raise(name);
}

} // namespace Quillmark
