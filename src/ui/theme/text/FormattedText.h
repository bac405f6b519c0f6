#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/Task.h"

#include <QColor>

#include <qqmlregistration.h>

#include <functional>

namespace Korvid {

/// A text of several parts, some of which can be tapped; `FormattedLabel` shows it. Belongs to the UI thread.
class FormattedText : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Text, Text, CONSTANT)

public:
    using Action = std::function<Task<>()>;

    struct Part {
        QString Text;
        bool IsBold = false;
        bool IsSmall = false;
        /// A part that has one is underlined.
        Action OnTapped;
    };

    explicit FormattedText(QList<Part> parts) : parts_(std::move(parts)) {}

    const QList<Part>& Parts() const { return parts_; }
    /// All parts, without their formatting.
    QString Text() const;
    int ActionCount() const;
    /// Empty if no part can be tapped.
    Action FirstAction() const;

    /// Rich text in which nothing of the parts' own texts is markup. A link is the index of its part.
    VIEW_INVOKABLE(QString, Markup, (const QColor& color, int smallTextSize) const, MarkupImpl(color, smallTextSize))
    QString MarkupImpl(const QColor& color, int smallTextSize) const;
    /// Starts the action of a link, unless one is running.
    VIEW_INVOKABLE(void, Activate, (const QString& link), ActivateImpl(link))
    void ActivateImpl(const QString& link);

private:
    Task<> RunAsync(Action action);

    const QList<Part> parts_;
    Task<> running_;
};

} // namespace Korvid
