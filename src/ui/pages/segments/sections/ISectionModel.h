#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/collections/ObjectList.h"
#include "framework/observables/ObservableObject.h"
#include "scripting/objects/FromScript.h"
#include "scripting/objects/Layout.h"
#include "ui/elements/base/ICustomElementModel.h"
#include "ui/grid/ResponsiveGridLayoutData.h"

#include <QHash>

#include <optional>

namespace Korvid {

/// One element slot of a section with the layout that the page gives it there: the section's own `childLayouts`
/// entry, the element's `layout`, or the default; and the place that the slot takes with it, which the section's
/// grid positions follow without reading every slot.
struct SectionChild {
    std::shared_ptr<ICustomElementModel> Slot;
    Korvid::Layout Layout;
    double SortOrder = 0;
    friend bool operator==(const SectionChild&, const SectionChild&) = default;
};

/// A section of a tab: a header with the element cards below it, the implicit section of the cards above the first
/// header, a section's footer, or a search category. Its kind is `SectionType`: "section", "emptySection",
/// "sectionFooter" or "searchResultSection". Belongs to the UI thread.
class ISectionModel : public ObservableObject, public IIdentifiable {
public:
    /// Takes a new script section object, a snapshot; JsApiInvalidUsageException for wrong input.
    virtual void Update(const IJsObject& props, double sortOrder) = 0;
    virtual QString SectionType() const = 0;
    virtual double SortOrder() const = 0;
    virtual bool IsVisible() const = 0;
    /// No value: the section cannot collapse.
    virtual std::optional<bool> IsCollapsed() const = 0;
    virtual bool SetIsCollapsed(std::optional<bool> isCollapsed) = 0;

    /// The element slots in script order.
    virtual Quillmark::ObjectList<ICustomElementModel> ChildElementsList() const = 0;
    /// Throws JsApiInvalidUsageException for slots that share an id, where the configuration asks for that check.
    virtual void SetChildElementsList(QList<SectionChild> children) = 0;
    /// The grid positions of ChildElementsList, entry by entry.
    virtual QList<ResponsiveGridLayoutData> LayoutDataList() const = 0;
    /// The layouts that the section prescribes for its elements, by element id.
    virtual QHash<QString, Korvid::Layout> ChildLayouts() const = 0;
};

/// The view-model of a section, as a tab lists it among its element view-models. Belongs to the UI thread.
class ISectionViewModel : public ObservableObject {
public:
    /// The section's kind, ':' and its id: the view's automation id.
    virtual QString Id() const = 0;
    virtual double SortOrder() const = 0;
    /// The row's own place in the grid.
    virtual ResponsiveGridLayoutData LayoutData() const = 0;
};

} // namespace Korvid
