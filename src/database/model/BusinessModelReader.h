/*
 * Declares the reader that `BusinessModel` lets into its private members as a friend. A caller
 * makes one reader for one empty model and calls either `ReadPackage` or `ReadStored` once, since
 * both add to the same storage and indexes.
 */
#pragma once

#include "database/model/BusinessModel.h"
#include "database/model/ModelElement.h"

namespace Korvid {

/// Fills one new model from JSON: reads, checks, links and numbers it in a single pass. Used on the calling thread.
class BusinessModelReader {
public:
    explicit BusinessModelReader(BusinessModel& model) : model_(model) {}

    void ReadPackage(const QByteArray& treeJson, const QByteArray& flatJson);
    void ReadStored(const StoredBusinessModel& stored);

private:
    // `Assign` counts up for a new package, `Keep` takes the stored number, `Borrow` gives a
    // view's node the number of the business object's node with the same hash id, and `None` is
    // for flat tables.
    enum class Numbering { Assign, Keep, Borrow, None };

    void ReadBusinessObjects(const ModelElement& map, Numbering numbering);
    void ReadViews(const ModelElement& groups);
    const BusinessObjectViewDefinition& ReadView(const ModelElement& element, const QString& businessName,
                                                 const QString& viewName);
    void ReadTables(const ModelElement& map);
    void ReadTree(const ModelElement& element, const QString& key, IBusinessDefinition& definition,
                  Numbering numbering);

    BaseObjectDefinition& ReadNode(const ModelElement& element, const RelationField* incomingLink,
                                   const IBusinessDefinition* owner, Numbering numbering);
    void ReadLinks(const ModelElement& map, BaseObjectDefinition& parent, RelationType type, Numbering numbering);
    void Number(const ModelElement& element, BaseObjectDefinition& node, Numbering numbering);

    // Not owned; it must outlive the reader.
    BusinessModel& model_;
    int nextHashNumber_ = 1;
};

} // namespace Korvid
