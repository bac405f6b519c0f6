#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"
#include "navigation/IEditService.h"
#include "ui/edits/utils/ValueChangedEventArgs.h"

#include <QList>

#include <memory>
#include <optional>

namespace Korvid {

class IEditAsPageElement;
using EditList = QList<std::shared_ptr<IEditAsPageElement>>;

/// How a page and a composite edit drive an edit: its values, its validity and what the page's validation says of it.
/// Belongs to the UI thread.
class IEditAsPageElement {
public:
    virtual ~IEditAsPageElement() = default;

    /// Raised after each commit that passed the edit's gate, once the page script has heard of it. The sender is the
    /// edit itself, for telling edits apart.
    Event<IEditAsPageElement*, ValueChangedEventArgs> ValueCommittedEvent;

    /// The value as the page sees it; null for an empty one.
    virtual Value CurrentValue() const = 0;
    /// The value that the definition gave.
    virtual Value OriginalValue() const = 0;
    /// Whether the value is still the one that the definition gave: the page's sign of unsaved input.
    virtual bool IsCurrentValueEqualsInitialValue() const = 0;
    /// A value pushed by the page script: validated, then committed as `updateData`. Null for an edit that does not
    /// allow it throws JsApiInvalidUsageException.
    virtual Task<> UpdateValueAsync(Value value) = 0;
    /// Another edit of the page, the one under `id`, committed a value.
    virtual void NotifyAboutChangedValueOfEdit(const QString& id) = 0;
    virtual bool IsValid() const = 0;
    /// Completes once IsValid speaks of the current value: a verdict of the script's that is still to come has been
    /// stored.
    virtual Task<> WaitForVerdictAsync() = 0;
    /// What the page's own validation says: an error with its message (shown once, on this edit, while the edit's own
    /// result is valid), or no error.
    virtual void SetValidationFeedback(bool isError, const std::optional<QString>& message) = 0;
    /// Lets the edit's frame show its own validation state from now on.
    virtual void NotifyAboutValidation() = 0;

    /// Read-only imposed from outside, by a parent edit or element.
    virtual bool ParentReadOnly() const = 0;
    virtual void SetParentReadOnly(bool readOnly) = 0;
    /// The edit's own read-only flag, from its definition.
    virtual bool EditReadOnly() const = 0;
    virtual void SetEditReadOnly(bool readOnly) = 0;

    /// Takes a result that a parent edit computed, hands it to its own children first and then stores it.
    virtual Task<> HandleValidationResultAsync(ValidationResult result, bool calledFromParent) = 0;
    /// The id of an edit inside a composite edit, such as "date"; null for any other.
    virtual QString ChildEditId() const = 0;
    /// The edits inside a composite edit; nothing for a plain edit.
    virtual std::optional<EditList> ChildEdits() const = 0;
};

} // namespace Korvid
