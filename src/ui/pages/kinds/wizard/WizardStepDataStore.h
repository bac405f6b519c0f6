#pragma once

#include "foundation/values/Value.h"
#include "ui/pages/frame/validation/PageElementsValidationHandler.h"
#include "ui/pages/kinds/wizard/steps/WizardPageData.h"

namespace Korvid {

/// The values entered on each step of a wizard so far, one entry per step id in the order the steps came, and the
/// array of records `{id, currentValues, originalValues}` that every script function of the wizard receives. A step
/// stored again keeps its place. UI thread.
class WizardStepDataStore {
public:
    using Holder = PageElementsValidationHandler::ValidationElementValidatorHolder;

    /// Replaces the entry of the holder's id in place, or appends one.
    void AddOrUpdate(Holder holder);
    /// An absent id changes nothing.
    void Remove(const QString& id);
    /// Drops the entry of `id` and every later one. The first entry, and an id that is not stored, stay: nothing is
    /// removed then.
    void RemoveTill(const QString& id);
    void Clear() { entries_.clear(); }

    /// -1 when the id is not stored.
    qsizetype IndexOf(const QString& id) const;
    QStringList Ids() const;
    bool IsEmpty() const { return entries_.isEmpty(); }

    /// The records for scripts, in store order; a holder without id gives an empty one.
    WizardPageDataList AsList() const;
    /// True when a stored edit's current value differs from its original one. A key that only one of the two maps
    /// has does not count, and values of different kinds differ.
    bool HaveInputsChanged() const;

private:
    QList<Holder> entries_;
};

} // namespace Korvid
