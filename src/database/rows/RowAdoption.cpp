#include "database/rows/RowAdoption.h"

#include "database/model/BusinessModel.h"
#include "database/rows/ModelCommands.h"

namespace Korvid {

bool RowAdoption::AnyTemporaryChange() const {
    return std::ranges::any_of(commands_.Model().DataModelFlat().Keys(),
                               [&](const QString& type) { return commands_.OfTable(type).HasTemporaryRows(); });
}

void RowAdoption::AdoptObjectRecords(bool fullSync) const {
    for (const QString& type : commands_.Model().DataModelFlat().Keys()) {
        FlatObjectCommands& table = commands_.OfTable(type);
        if (fullSync)
            table.DeleteAllAdoptedRows();
        else
            table.DeleteRowsToBeReplaced();
        table.AdoptUpdatedRows();
    }
}

void RowAdoption::CleanupRecords(const BaseObjectDefinition& flatDefinition) const {
    commands_.OfTable(flatDefinition.Name).DeleteRowsToBeReplaced();
}

} // namespace Korvid
