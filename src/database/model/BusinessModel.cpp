/*
 * Creates models by handing an empty one to a `BusinessModelReader`, and resolves names to the
 * definitions that the reader stored in it. Callers get the model only as a pointer to const,
 * after the reader has finished; if reading throws, the half-filled model is dropped.
 */
#include "database/model/BusinessModel.h"

#include "database/model/BusinessModelReader.h"
#include "database/model/BusinessModelWriter.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"

namespace Korvid {

std::shared_ptr<const BusinessModel> BusinessModel::Parse(const QByteArray& treeJson, const QByteArray& flatJson) {
    // The constructor is private, which rules out `std::make_shared`.
    std::shared_ptr<BusinessModel> model(new BusinessModel);
    BusinessModelReader(*model).ReadPackage(treeJson, flatJson);
    return model;
}

std::shared_ptr<const BusinessModel> BusinessModel::FromStored(const StoredBusinessModel& stored) {
    std::shared_ptr<BusinessModel> model(new BusinessModel);
    BusinessModelReader(*model).ReadStored(stored);
    return model;
}

StoredBusinessModel BusinessModel::ToStored() const {
    return WriteBusinessModel(*this);
}

// Goes through the stored form, so the result has nodes of its own and shares none with either
// model. The views find their hash numbers again by hash id: a node numbered 7 in `other` gets 3
// if this model gave that id 3. An id that this model lacks makes the reading fail.
std::shared_ptr<const BusinessModel> BusinessModel::WithViewsOf(const BusinessModel& other) const {
    StoredBusinessModel stored = ToStored();
    stored.ViewDefinitions = other.ToStored().ViewDefinitions;
    return FromStored(stored);
}

const IBusinessDefinition& BusinessModel::GetBusinessDefinition(const QString& businessName,
                                                                bool doNotReturnView) const {
    // `Find` gives a pointer to the stored pointer, hence the double dereference. Business objects
    // are tried first, so one named "Order_Open" hides a view "Open" of "Order".
    if (const auto* businessObject = dataModel_.Find(businessName))
        return **businessObject;
    // Only a name of exactly two parts addresses a view; a longer one names a business object or nothing.
    const BusinessObjectViewDefinition* view = businessName.count(BusinessObjectViewDefinition::Separator) == 1
                                                   ? viewsByBusinessName_.value(businessName)
                                                   : nullptr;
    if (!view)
        throw ArgumentException(Format("Business object or view not found. Name: '{}'", Excerpt(businessName)));
    if (doNotReturnView)
        return view->StoredRoot;
    return *view;
}

const BaseObjectDefinition& BusinessModel::GetFlatDefinition(const QString& type) const {
    const auto* definition = dataModelFlat_.Find(type);
    if (!definition)
        throw ArgumentException(Format("Definition with type '{}' is not known.", Excerpt(type)));
    return **definition;
}

} // namespace Korvid
