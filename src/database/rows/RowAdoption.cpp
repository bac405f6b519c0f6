/*
 * Carries the adoption across the tables of the model, one after another, by the statements that
 * `ModelCommands` keeps for each. The questions about existing rows stop at the first table that
 * says yes. Nothing here opens a transaction, so a caller that needs all tables to change together
 * has to hold one.
 */
#include "database/rows/RowAdoption.h"

#include "database/model/BusinessModel.h"
#include "database/rows/ModelCommands.h"

namespace Korvid {

bool RowAdoption::AnyAdoptedRow() const {
    return std::ranges::any_of(commands_.Model().DataModelFlat().Keys(),
                               [&](const QString& type) { return commands_.OfTable(type).HasAdoptedRows(); });
}

bool RowAdoption::AnyTemporaryChange() const {
    return std::ranges::any_of(commands_.Model().DataModelFlat().Keys(),
                               [&](const QString& type) { return commands_.OfTable(type).HasTemporaryRows(); });
}

QStringList RowAdoption::BusinessObjectsWithTemporaryChanges() const {
    const BusinessModel& model = commands_.Model();
    QStringList names;
    for (const QString& type : model.DataModelFlat().Keys()) {
        // One business object can have several places with downloaded rows, in one table or in
        // several, and is then named more than once until the duplicates are removed.
        for (const int hashNumber : commands_.OfTable(type).TemporaryPlaces())
            names.append(model.HashIds().GetDataModelDefinitionFromHashNumber(hashNumber).BusinessDefinition->Name);
    }
    names.removeDuplicates();
    return names;
}

void RowAdoption::DiscardTemporaryRows(const QString& businessObjectType) const {
    const BusinessModel& model = commands_.Model();
    for (const auto* place : model.GetBusinessDefinition(businessObjectType).TraverseDefinitions()) {
        // `OfTable` throws for a type without a table, so such a place is passed over.
        if (model.DataModelFlat().Contains(place->Name))
            commands_.OfTable(place->Name).DeleteTemporaryRows(place->HashNumber);
    }
}

void RowAdoption::AdoptObjectRecords(bool fullSync) const {
    for (const QString& type : commands_.Model().DataModelFlat().Keys()) {
        // Deleting has to come first: it tells old rows from downloaded ones by their status, and
        // `AdoptUpdatedRows` ends that difference.
        FlatObjectCommands& table = commands_.OfTable(type);
        if (fullSync)
            table.DeleteAllButDownloadedUpdates();
        else
            table.DeleteRowsToBeReplaced();
        table.AdoptUpdatedRows();
    }
}

void RowAdoption::CleanupRecords(const BaseObjectDefinition& flatDefinition) const {
    commands_.OfTable(flatDefinition.Name).DeleteRowsToBeReplaced();
}

} // namespace Korvid
