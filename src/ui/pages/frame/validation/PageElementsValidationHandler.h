#pragma once

#include "foundation/values/Value.h"
#include "framework/collections/ObjectList.h"
#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"
#include "ui/pages/frame/validation/JsValidatePageResult.h"

#include <functional>
#include <optional>

namespace Korvid {

class ElementModelBase;
class ICustomElementModel;
class IEditAsPageElement;
class IEditablePageModel;

/// The edits among the element slots of one page, or of one wizard step, and what the page does with all of them at
/// once: validate them, collect their values, tell each when another committed, give one the page's error message,
/// and tell whether any value changed. An edit is tracked by its slot's id for as long as the slot's model is an
/// element with an edit, so a slot whose model is replaced brings its new edit, or none. UI thread.
class PageElementsValidationHandler : public ObservableObject {
    /// The outcome of the last validation.
    STORED_VALUE(bool, IsValid, true)

public:
    /// The result of one validation or collection of values.
    struct ValidationElementValidatorHolder {
        bool IsValid = true;
        /// The element that the caller asked about, or none.
        QString Id;
        /// Element id to the edit's current value, and to its original one.
        ValueMap CurrentValues;
        ValueMap OriginalValues;
    };

    /// `slots` gives the element slots in order, observably; `page` owns the handler and outlives it.
    PageElementsValidationHandler(std::function<ObjectList<ICustomElementModel>()> slots, IEditablePageModel& page);
    ~PageElementsValidationHandler() override;

    /// Raised after an edit committed a value while the page validates automatically, once every edit is valid.
    Event<> OnValidFinalizeElement;

    /// The edit of an element that has one; null for any other element and for none.
    static std::shared_ptr<IEditAsPageElement> EditOf(const std::shared_ptr<ElementModelBase>& model);
    /// Hands each value of a script's updateData to the edit of its id among `slots`. A key that no edit has is left,
    /// with a warning to the package's author that names it and the edits on screen.
    static Task<> UpdateValuesAsync(ObjectList<ICustomElementModel> slots, ValueMap values);

    static ValidationElementValidatorHolder GetElementsValidator(QString id) { return {.Id = std::move(id)}; }

    /// Validates every edit, lets each invalid one show why, and records every value. Throws
    /// JsApiInvalidUsageException while two edits share an id.
    void Validate(ValidationElementValidatorHolder& holder);
    /// Completes once every edit's verdict on its current value is in, so that a Validate that follows judges what
    /// was typed last rather than the text before the last keys. Each script's verdict is bounded by its time limit.
    Task<> WaitForVerdictsAsync();
    /// Records every value, without validating.
    void GetValues(ValidationElementValidatorHolder& holder) const;
    /// The page's error message on the edit of the id, or none; an id without an edit is logged.
    void SetErrorForElement(bool isError, const QString& elementId, const std::optional<QString>& errorMessage);
    /// Puts each message of a page verdict on the edit that it names, the last one where several name one edit, and
    /// takes the page's message off every other edit. Without messages, every edit loses it.
    void SetValidationFeedback(const std::optional<QList<JsValidatePageResultItem>>& editMessages);
    /// True when no edit's value differs from the one that it started with.
    bool IsCurrentValueEqualsInitialValue() const;

    /// The edit tracked under the id; null for none.
    std::shared_ptr<IEditAsPageElement> GetEditById(const QString& elementId) const;

private:
    struct TrackedEdit {
        QString Id;
        std::shared_ptr<IEditAsPageElement> Edit;
        /// The element's keyword, for the refusal of an edit without id.
        QString Type;
        bool operator==(const TrackedEdit&) const = default;
    };

    /// Hands the value that a script's updateData gave `id` to the element's edit. A value that the edit refuses by
    /// what it takes is refused under that id.
    static Task<> UpdateValueAsync(std::shared_ptr<ElementModelBase> model, QString id, Value value);
    /// The edits inside a composite edit first, then the edit itself.
    static Task<> WaitForVerdictsAsync(std::shared_ptr<IEditAsPageElement> edit);
    static QList<TrackedEdit> CollectEdits(const ObjectList<ICustomElementModel>& slots);
    void Track(QList<TrackedEdit> edits);
    void OnValueCommitted(IEditAsPageElement* sender);
    void OnChildValueCommitted(IEditAsPageElement* sender);
    void NotifyAll(const QString& changedId);

    IEditablePageModel& page_;
    /// In slot order, one edit per id.
    QList<TrackedEdit> edits_;
    /// The first id that two edits share, as the slots stand now; empty for none.
    QString duplicatedId_;
    /// The keyword of the first edit without id; none while every edit has one.
    std::optional<QString> typeWithoutId_;
    Subscriptions editSubscriptions_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
