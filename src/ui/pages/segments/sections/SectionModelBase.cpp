#include "ui/pages/segments/sections/SectionModelBase.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observe.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/elements/base/CustomElementModel.h"
#include "ui/grid/DataConverter.h"

#include <cmath>
#include <limits>

namespace Korvid {

int SortingIndexOf(double sortOrder) {
    const double rounded = std::nearbyint(sortOrder); // the default rounding mode rounds halves to even
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw OverflowException(u"Value was either too large or too small for an Int32."_s);
    return static_cast<int>(rounded);
}

SectionModelBase::SectionModelBase(std::optional<bool> isCollapsed) : isCollapsed_({this, "IsCollapsed"}, isCollapsed) {
    ShowInSlots();
}

void SectionModelBase::SetChildElementsList(QList<SectionChild> children) {
    JsListUtils::VerifyDuplicateIds(SlotsOf(children));
    SetChildren(std::move(children));
}

Quillmark::ObjectList<ICustomElementModel> SectionModelBase::SlotsOf(const QList<SectionChild>& children) {
    Quillmark::ObjectList<ICustomElementModel> slots;
    slots.reserve(children.size());
    for (const SectionChild& child : children)
        slots.append(child.Slot);
    return slots;
}

QList<ResponsiveGridLayoutData> SectionModelBase::ComputeLayoutDataList() {
    const QList<SectionChild> children = Children();
    QList<LayoutCard> cards;
    cards.reserve(children.size());
    for (const SectionChild& child : children)
        cards.append({child.Layout, child.SortOrder, child.Slot ? child.Slot->Id() : QString()});
    const int sortingIndex = SortingIndexOf(SortOrder());
    try {
        return DataConverter::GetLayoutForCustomElementModels(cards, sortingIndex);
    } catch (const ArgumentException&) {
        // Without data the cards would rank ahead of every section of the tab: in the wide window they stand in one
        // column in their order instead, and the narrower ones keep what the script gave.
        Log::LogErrorException(std::current_exception(),
                               Format("The cards of section '{}' stand in one column in the wide window.", Id()));
        for (LayoutCard& card : cards)
            card.Layout = card.Layout.WithWidthL(LayoutPosition::Undefined());
        return DataConverter::GetLayoutForCustomElementModels(cards, sortingIndex);
    }
}

void SectionModelBase::ShowInSlots() {
    // Observed as one value, so that a new list, a collapse and new positions reach the slots in one pass.
    subscriptions_ += Observe([this] { return std::tuple(Children(), IsExpanded(), LayoutDataList()); },
                              [](const std::tuple<QList<SectionChild>, bool, QList<ResponsiveGridLayoutData>>& state) {
                                  const auto& [children, isExpanded, layoutDataList] = state;
                                  for (qsizetype index = 0; index < children.size(); ++index) {
                                      const auto slot =
                                          std::dynamic_pointer_cast<CustomElementModel>(children[index].Slot);
                                      if (!slot)
                                          continue;
                                      slot->SetIsSectionExpanded(isExpanded);
                                      if (index < layoutDataList.size())
                                          slot->SetLayoutData(layoutDataList[index]);
                                  }
                              });
}

} // namespace Korvid
