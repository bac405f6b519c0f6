#pragma once

#include "ui/pages/segments/sections/ISectionModel.h"

#include <limits>

namespace Korvid {

/// The caption row of one search category, with a summary on its right. The search page makes it, fills it and
/// shows it; it sorts before every other entry of its tab. Belongs to the UI thread.
class SearchResultSectionModel : public ISectionModel {
    STORED_VALUE(QString, Caption)
    STORED_VALUE(QString, SummaryText)
    STORED_VALUE(bool, IsVisible, false)

public:
    static constexpr QStringView Keyword = u"searchResultSection";

    SearchResultSectionModel(QString caption, QString summaryText, QString id);

    QString Id() const override { return id_; }
    QString SectionType() const override { return Keyword.toString(); }
    double SortOrder() const override { return std::numeric_limits<double>::lowest(); }
    /// Throws NotSupportedException: the search page changes the section through its setters.
    void Update(const IJsObject& props, double sortOrder) override;
    std::optional<bool> IsCollapsed() const override { return false; }
    /// Throws NotSupportedException.
    bool SetIsCollapsed(std::optional<bool> isCollapsed) override;
    Quillmark::ObjectList<ICustomElementModel> ChildElementsList() const override { return childElementsList_; }
    void SetChildElementsList(QList<SectionChild> children) override;
    /// Throws NotSupportedException, the kind that stands for any operation a class refuses: the results are laid out
    /// by their page.
    QList<ResponsiveGridLayoutData> LayoutDataList() const override;
    QHash<QString, Korvid::Layout> ChildLayouts() const override { return {}; }

private:
    const QString id_;
    Quillmark::ObjectList<ICustomElementModel> childElementsList_;
};

} // namespace Korvid
