#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QVariant>

#include <qqmlregistration.h>

namespace Korvid {

/// Switches a visual state on a combination of bound flags, without a converter:
///
///     BothAreTrueTrigger { id: focusedAndInvalid; condition1: edit.activeFocus; condition2: !model.IsValid }
///     State { name: "error"; when: focusedAndInvalid.isActive }
///
/// A condition counts as true or false only while it holds a boolean; null, text and numbers are neither. Belongs to
/// the UI thread.
class ConditionTrigger : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_WRITABLE_PROPERTY(QVariant, condition1, Condition1, SetCondition1, NOTIFY conditionsChanged)
    VIEW_WRITABLE_PROPERTY(QVariant, condition2, Condition2, SetCondition2, NOTIFY conditionsChanged)
    VIEW_PROPERTY(bool, isActive, IsActive, NOTIFY isActiveChanged)

public:
    QVariant Condition1() const { return conditions_[0]; }
    void SetCondition1(const QVariant& value) { SetCondition(0, value); }
    QVariant Condition2() const { return conditions_[1]; }
    void SetCondition2(const QVariant& value) { SetCondition(1, value); }
    bool IsActive() const { return isActive_; }

    static bool IsTrue(const QVariant& value) { return value.typeId() == QMetaType::Bool && value.toBool(); }
    static bool IsFalse(const QVariant& value) { return value.typeId() == QMetaType::Bool && !value.toBool(); }

Q_SIGNALS:
    void conditionsChanged();
    void isActiveChanged();

protected:
    explicit ConditionTrigger(QObject* parent) : QObject(parent) {}

    void SetCondition(int index, const QVariant& value);
    /// Whether the trigger is active for these conditions.
    virtual bool Evaluate(const QVariant (&conditions)[3]) const = 0;
    /// Also for a subclass whose rule changed.
    void UpdateState();

    QVariant conditions_[3];

private:
    bool isActive_ = false;
    const ThreadAffinity thread_;
};

/// Active while all three conditions are true.
class AllAreTrueTrigger : public ConditionTrigger {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QVariant, condition3, Condition3, SetCondition3, NOTIFY conditionsChanged)

public:
    explicit AllAreTrueTrigger(QObject* parent = nullptr) : ConditionTrigger(parent) {}
    QVariant Condition3() const { return conditions_[2]; }
    void SetCondition3(const QVariant& value) { SetCondition(2, value); }

protected:
    bool Evaluate(const QVariant (&conditions)[3]) const override;
};

/// Active while both conditions are true.
class BothAreTrueTrigger : public ConditionTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BothAreTrueTrigger(QObject* parent = nullptr) : ConditionTrigger(parent) {}

protected:
    bool Evaluate(const QVariant (&conditions)[3]) const override;
};

/// Active while at least one condition is true.
class OneIsTrueTrigger : public ConditionTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OneIsTrueTrigger(QObject* parent = nullptr) : ConditionTrigger(parent) {}

protected:
    bool Evaluate(const QVariant (&conditions)[3]) const override;
};

/// Active while both conditions are false; one that is no boolean keeps it inactive.
class NoneIsTrueTrigger : public ConditionTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NoneIsTrueTrigger(QObject* parent = nullptr) : ConditionTrigger(parent) {}

protected:
    bool Evaluate(const QVariant (&conditions)[3]) const override;
};

} // namespace Korvid
