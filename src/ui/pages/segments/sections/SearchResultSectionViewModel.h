/*
 * Presents a search category's model to QML: the texts, the visibility and the id are derived from
 * the model, while the grid place and the type are fixed. The place cannot be computed from the
 * sort order as for other sections, because the model's lowest double lies outside the range that
 * SortingIndexOf accepts.
 */
#pragma once

#include "ui/pages/segments/sections/SearchResultSectionModel.h"
#include "ui/pages/segments/sections/TitleStyle.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The caption row of a search category. Belongs to the UI thread.
class SearchResultSectionViewModel : public ISectionViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, model_->SectionType() + u':' + model_->Id())
    DERIVED_PROPERTY(double, SortOrder, model_->SortOrder())
    DERIVED_PROPERTY(Korvid::ResponsiveGridLayoutData, LayoutData, ResponsiveGridLayoutData::Default())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    DERIVED_PROPERTY(QString, SummaryText, model_->SummaryText())
    DERIVED_PROPERTY(bool, IsVisible, model_->IsVisible())
    DERIVED_PROPERTY(Korvid::SectionType, Type, Korvid::SectionType::SearchResult)

public:
    explicit SearchResultSectionViewModel(std::shared_ptr<SearchResultSectionModel> model);

    const std::shared_ptr<SearchResultSectionModel>& Model() const { return model_; }

private:
    // The derived properties read this without a check, so it must not be null.
    const std::shared_ptr<SearchResultSectionModel> model_;
};

} // namespace Korvid
