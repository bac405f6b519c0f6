/*
 * Keeps the wizard's entries in a plain list, where each lookup is a linear search by id and the
 * list order is the order in which scripts see the steps. Changes go through IndexOf, so an id is
 * stored at most once, and AsList builds a new array of records on each call.
 */
#include "ui/pages/kinds/wizard/WizardStepDataStore.h"

namespace Korvid {

void WizardStepDataStore::AddOrUpdate(Holder holder) {
    const qsizetype index = IndexOf(holder.Id);
    if (index >= 0)
        entries_[index] = std::move(holder);
    else
        entries_.append(std::move(holder));
}

void WizardStepDataStore::Remove(const QString& id) {
    if (const qsizetype index = IndexOf(id); index >= 0)
        entries_.removeAt(index);
}

void WizardStepDataStore::RemoveTill(const QString& id) {
    const qsizetype index = IndexOf(id);
    // With entries a, b, c and the id b, the index is 1 and only a remains.
    if (index > 0)
        entries_.resize(index);
}

qsizetype WizardStepDataStore::IndexOf(const QString& id) const {
    for (qsizetype index = 0; index < entries_.size(); ++index) {
        if (entries_[index].Id == id)
            return index;
    }
    return -1;
}

QStringList WizardStepDataStore::Ids() const {
    QStringList ids;
    for (const Holder& entry : entries_)
        ids.append(entry.Id);
    return ids;
}

WizardPageDataList WizardStepDataStore::AsList() const {
    WizardPageDataList records;
    records.reserve(entries_.size());
    // A null id is turned into an empty string that is not null, so the record's id is always a
    // string.
    for (const Holder& entry : entries_)
        records.append({entry.Id.isNull() ? u""_s : entry.Id, entry.CurrentValues, entry.OriginalValues});
    return records;
}

bool WizardStepDataStore::HaveInputsChanged() const {
    for (const Holder& entry : entries_) {
        for (const auto& [key, current] : entry.CurrentValues) {
            // Find gives null for a key without an original value, and such a key is passed over.
            const Value* original = entry.OriginalValues.Find(key);
            if (original && !(*original == current))
                return true;
        }
    }
    return false;
}

} // namespace Korvid
