/*
 * Holds the caption, summary and cards of one search category, and refuses the operations of a
 * script-driven section: update from props, collapse and grid layout all throw.
 */
#include "ui/pages/segments/sections/SearchResultSectionModel.h"

#include "framework/errors/Exception.h"

namespace Korvid {

SearchResultSectionModel::SearchResultSectionModel(QString caption, QString summaryText, QString id)
    : id_(std::move(id)) {
    SetCaption(std::move(caption));
    SetSummaryText(std::move(summaryText));
}

void SearchResultSectionModel::Update(const IJsObject&, double) {
    throw NotSupportedException(u"A search result section is changed through its properties."_s);
}

// IsCollapsed() still answers false rather than no value, so a caller cannot tell from it that
// this throws.
bool SearchResultSectionModel::SetIsCollapsed(std::optional<bool>) {
    throw NotSupportedException(u"A search result section cannot collapse."_s);
}

void SearchResultSectionModel::SetChildElementsList(QList<SectionChild> children) {
    // Replaces the whole list and keeps only the slots; the layouts and sort orders given with
    // them are dropped.
    childElementsList_.clear();
    for (const SectionChild& child : children)
        childElementsList_.append(child.Slot);
}

QList<ResponsiveGridLayoutData> SearchResultSectionModel::LayoutDataList() const {
    throw NotSupportedException(u"A search result section has no layout data of its cards."_s);
}

} // namespace Korvid
