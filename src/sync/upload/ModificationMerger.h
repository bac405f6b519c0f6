#pragma once

#include "hub/models/ModificationBlock.h"

#include <QHash>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace Korvid {

class BusinessModel;
struct ModificationRecord;

/// Folds the records of one block into at most one `Modification` per object. A short-lived value, used on one thread.
class ModificationMerger {
public:
    /// The model supplies what the records of early versions lack. `zone` is the device's, whose clock shows the day of
    /// a script's date.
    ModificationMerger(const BusinessModel& model, QTimeZone zone) : model_(model), zone_(std::move(zone)) {}

    /// Takes the records in the order of their recording. Throws `ArgumentException` for one that cannot be sent.
    void Add(const ModificationRecord& record);

    /// In the order in which the objects were first touched.
    QList<Modification> Modifications() const;

private:
    Modification NewModification(const ModificationRecord& record) const;
    void ApplyUpdateModificationForHub(Modification& modification, const ModificationRecord& record) const;
    QString FieldTypeOf(const ModificationRecord& record) const;
    QString DayOf(DateTime date) const;
    void ReportMissingField(const ModificationRecord& record) const;

    const BusinessModel& model_;
    const QTimeZone zone_;
    /// An object that was created and deleted again leaves a gap.
    std::vector<std::optional<Modification>> entries_;
    QHash<QString, std::size_t> positionsByUid_;
};

} // namespace Korvid
