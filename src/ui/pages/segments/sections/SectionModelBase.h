#pragma once

#include "framework/events/Subscription.h"
#include "ui/pages/segments/sections/ISectionModel.h"

namespace Korvid {

/// What the general and the implicit section share: their slots with the layouts given to them, the grid positions
/// computed from those, and the hand-over of both to the slots. A slot shows its section's collapse state and its
/// grid position, since the element library cannot know sections. Belongs to the UI thread.
class SectionModelBase : public ISectionModel {
    STORED_VALUE(double, SortOrder, 0.0)
    STORED_VALUE(QList<SectionChild>, Children)
    DERIVED_VALUE(Quillmark::ObjectList<ICustomElementModel>, ChildElementsList, SlotsOf(Children()))
    DERIVED_VALUE(QList<ResponsiveGridLayoutData>, LayoutDataList, ComputeLayoutDataList())

public:
    std::optional<bool> IsCollapsed() const override { return isCollapsed_.Get(); }
    bool SetIsCollapsed(std::optional<bool> isCollapsed) override { return isCollapsed_.Set(isCollapsed); }
    void SetChildElementsList(QList<SectionChild> children) override;
    QHash<QString, Korvid::Layout> ChildLayouts() const override { return childLayouts_; }

protected:
    explicit SectionModelBase(std::optional<bool> isCollapsed);

    void SetChildLayouts(QHash<QString, Korvid::Layout> childLayouts) { childLayouts_ = std::move(childLayouts); }
    /// Whether the slots are shown; false while the section is collapsed.
    bool IsExpanded() const { return !IsCollapsed().value_or(false); }

private:
    static Quillmark::ObjectList<ICustomElementModel> SlotsOf(const QList<SectionChild>& children);
    QList<ResponsiveGridLayoutData> ComputeLayoutDataList();
    void ShowInSlots();

    Quillmark::Observable<std::optional<bool>> isCollapsed_;
    QHash<QString, Korvid::Layout> childLayouts_;
    Quillmark::Subscriptions subscriptions_;
};

/// A double sort order as a grid's sorting index: the nearest integer, halves to even. OverflowException outside the
/// 32-bit range.
int SortingIndexOf(double sortOrder);

} // namespace Korvid
