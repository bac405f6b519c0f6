#pragma once

#include "framework/events/Event.h"
#include "framework/observables/Derived.h"
#include "framework/observables/ValidationMessage.h"

#include <QStringList>
#include <QVariant>

namespace Quillmark {

/// One validation rule over one or more properties. A rule that fails to evaluate counts as satisfied. It belongs to
/// its object's thread.
class PropertyConstraint {
public:
    struct Functions {
        std::function<bool()> IsSatisfied;
        /// Messages are in their one-line form; an empty one means that there is nothing to report.
        std::function<QString()> Message;
        std::function<QString(const QString& propertyName, const QVariant& value)> Preview;
    };

    PropertyConstraint(QStringList propertyNames, Functions functions, const Event<QString>& errorsChanged);

    const QStringList& PropertyNames() const { return propertyNames_; }
    /// Observable. From a call on, the next flip of the rule's outcome raises `errorsChanged` for each property.
    QString Message() const;
    QString PreviewErrors(const QString& propertyName, const QVariant& value) const;

private:
    void OnOutcomeFlipped() const;

    QStringList propertyNames_;
    Functions functions_;
    const Event<QString>& errorsChanged_;
    Derived<bool> isSatisfied_;
    Derived<QString> message_;
    mutable bool wasMessageRead_ = false;
    mutable Subscription outcome_;
};

} // namespace Quillmark
