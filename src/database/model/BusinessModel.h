#pragma once

#include "database/model/BusinessDefinition.h"
#include "database/model/HashIdOptimizer.h"

#include <QByteArray>

#include <deque>
#include <memory>

namespace Korvid {

/// A model as the three JSON texts that the database keeps, hash numbers included.
struct StoredBusinessModel {
    QString Definitions;
    QString FlatDefinitions;
    /// "null" or empty for a model without views.
    QString ViewDefinitions;
};

/// A package's business objects, views and tables, linked and numbered. Immutable, so shared between threads.
///
/// Definitions point at each other and live as long as the model: hold the `shared_ptr` across every await.
/// A document that cannot be used gives a `FormatException` that names the place.
class BusinessModel : public std::enable_shared_from_this<BusinessModel> {
public:
    /// From a package's "businessmodel.json" and "businessmodel_flat.json". Numbers the nodes in document order.
    static std::shared_ptr<const BusinessModel> Parse(const QByteArray& treeJson, const QByteArray& flatJson);

    /// Keeps the stored numbers, because the stored rows carry them. The result has no `Version`.
    static std::shared_ptr<const BusinessModel> FromStored(const StoredBusinessModel& stored);
    StoredBusinessModel ToStored() const;

    /// This model's business objects, numbers and tables with the views of `other`.
    std::shared_ptr<const BusinessModel> WithViewsOf(const BusinessModel& other) const;

    Q_DISABLE_COPY_MOVE(BusinessModel)

    /// The version in the document's metadata.
    const QString& Version() const { return version_; }

    const NamedMap<const BusinessObjectDefinition*>& DataModel() const { return dataModel_; }
    /// By business-object name, then by view name.
    const NamedMap<NamedMap<const BusinessObjectViewDefinition*>>& Views() const { return views_; }
    /// One definition per table.
    const NamedMap<const BaseObjectDefinition*>& DataModelFlat() const { return dataModelFlat_; }
    const HashIdOptimizer& HashIds() const { return hashIds_; }

    /// A business object by its name or a view by "BusinessObject_View", a name of exactly two parts; with
    /// `doNotReturnView`, a view's `StoredRoot`. A business object's name is that business object in either case, also
    /// when it has two parts: a root definition named after its second part would name a view that does not exist, and
    /// select the same rows. Throws `ArgumentException` when there is neither.
    const IBusinessDefinition& GetBusinessDefinition(const QString& businessName, bool doNotReturnView = false) const;

    /// Throws `ArgumentException` for a type without a table.
    const BaseObjectDefinition& GetFlatDefinition(const QString& type) const;

private:
    friend class BusinessModelReader;

    BusinessModel() = default;

    std::deque<BaseObjectDefinition> nodeStorage_;
    std::deque<BusinessObjectDefinition> businessObjectStorage_;
    std::deque<BusinessObjectViewDefinition> viewStorage_;

    QString version_;
    NamedMap<const BusinessObjectDefinition*> dataModel_;
    NamedMap<NamedMap<const BusinessObjectViewDefinition*>> views_;
    QHash<QString, const BusinessObjectViewDefinition*> viewsByBusinessName_;
    NamedMap<const BaseObjectDefinition*> dataModelFlat_;
    HashIdOptimizer hashIds_;
};

} // namespace Korvid
