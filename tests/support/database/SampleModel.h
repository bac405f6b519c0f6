#pragma once

#include "database/model/BusinessModel.h"
#include "database/rows/HubServerRecord.h"
#include "support/core/TestPaths.h"

#include <QFile>

namespace Korvid {

/// The business model of the sample package, in examples/field-service/generated.
///
/// A place's hash id is its path: "Order", "Order.Customer", "Order.Equipment", "Order.Parts", "Order.Parts.Part",
/// "Order.TimeEntries", "Order._attachmentLink", "Order._attachmentLink._attachment", "Customer", "Customer.Equipment",
/// "Equipment", "Equipment.Customer" and "Part". The views are "Order_Open" and "Order_Next".
inline std::shared_ptr<const BusinessModel> SampleModel() {
    const auto read = [](const QString& name) {
        QFile file(SourcePath(QStringLiteral("examples/field-service/generated/") + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    static const auto model = BusinessModel::Parse(read(QStringLiteral("businessmodel.json")),
                                                   read(QStringLiteral("businessmodel_flat.json")));
    return model;
}

inline const BaseObjectDefinition& PlaceOf(const QString& hashId, const BusinessModel& model = *SampleModel()) {
    return model.HashIds().GetDataModelDefinitionFromHashNumber(model.HashIds().GetHashNumber(hashId));
}

/// A record for one place of the sample model.
inline HubServerRecord SampleRecord(const QString& hashId, const QString& uid, const ValueMap& fields = {}) {
    return {PlaceOf(hashId).Name, uid, PlaceOf(hashId).HashNumber, fields};
}

} // namespace Korvid
