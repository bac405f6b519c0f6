/*
 * Stores the bound conditions and derives the active state from them. Each real change goes
 * through SetCondition to UpdateState, which asks the subclass's Evaluate and signals only when
 * the outcome differs.
 */
#include "ui/theme/triggers/ConditionTriggers.h"

namespace Korvid {

void ConditionTrigger::SetCondition(int index, const QVariant& value) {
    thread_.Check();
    // QVariant compares numbers across types, so true equals 1. Without the type check, replacing
    // 1 with true would be ignored, though only true counts as a condition.
    if (conditions_[index] == value && conditions_[index].typeId() == value.typeId())
        return;
    conditions_[index] = value;
    Q_EMIT conditionsChanged();
    UpdateState();
}

void ConditionTrigger::UpdateState() {
    const bool active = Evaluate(conditions_);
    if (std::exchange(isActive_, active) != active)
        Q_EMIT isActiveChanged();
}

bool AllAreTrueTrigger::Evaluate(const QVariant (&conditions)[3]) const {
    return IsTrue(conditions[0]) && IsTrue(conditions[1]) && IsTrue(conditions[2]);
}

bool BothAreTrueTrigger::Evaluate(const QVariant (&conditions)[3]) const {
    return IsTrue(conditions[0]) && IsTrue(conditions[1]);
}

bool OneIsTrueTrigger::Evaluate(const QVariant (&conditions)[3]) const {
    return IsTrue(conditions[0]) || IsTrue(conditions[1]);
}

bool NoneIsTrueTrigger::Evaluate(const QVariant (&conditions)[3]) const {
    return IsFalse(conditions[0]) && IsFalse(conditions[1]);
}

} // namespace Korvid
