#pragma once

#include "database/model/BaseObjectDefinition.h"

namespace Korvid {

struct BusinessObjectViewDefinition;

/// What scripts query by name: a record tree and the filter that selects its roots. Immutable and valid for as long
/// as the model of its root lives.
struct IBusinessDefinition {
    virtual ~IBusinessDefinition() = default;

    /// Null unless this is a view with a tree of its own.
    virtual const BusinessObjectViewDefinition* AsView() const { return nullptr; }

    virtual std::vector<const BaseObjectDefinition*> TraverseDefinitions() const { return Root->TraverseDefinitions(); }

    QString Name;
    /// Never null.
    const BaseObjectDefinition* Root = nullptr;
    /// Undefined when there is none.
    Value Filter;
};

struct ViewDefinition {
    QString Id;
    QString Name;
};

/// A tree that is synchronized and stored.
struct BusinessObjectDefinition : IBusinessDefinition {
    std::vector<ViewDefinition> ViewDefinitions;
};

/// A view's filter over the stored tree that the view shows, which has every field and link. It selects roots only:
/// the places of that tree are the business object's, and traversing them here throws `NotSupportedException`.
struct ViewRootDefinition : IBusinessDefinition {
    std::vector<const BaseObjectDefinition*> TraverseDefinitions() const override;
};

/// A filtered, sorted extract of a stored tree. It has no rows of its own.
struct BusinessObjectViewDefinition : IBusinessDefinition {
    /// Stands between the business object's name and the view's in the name that scripts use.
    static constexpr QChar Separator = u'_';

    const BusinessObjectViewDefinition* AsView() const override { return this; }

    QString Sort;
    QString SortBy;
    std::optional<int> Limit;
    ViewRootDefinition StoredRoot;
};

} // namespace Korvid
