#pragma once

#include "script_api/search_manager/CustomElementSearchResult.h"
#include "ui/elements/base/ICustomElementModel.h"
#include "ui/elements/search_result/ICustomElementSearchResult.h"

namespace Korvid {

/// Puts one search result (or hint) into a tab's list: the slot's model is the element that the result has built so
/// far, and its term is what the element emphasises. The slot keeps its result, so a later run that reuses it keeps its
/// view. UI thread.
class SearchResultSlot : public ICustomElementModel, public ICustomElementSearchResult {
public:
    explicit SearchResultSlot(std::shared_ptr<CustomElementSearchResult> result);

    const std::shared_ptr<CustomElementSearchResult>& Result() const { return result_; }
    /// Whether the slot holds a hint rather than a result.
    bool IsHint() const;

    QString Id() const override { return result_->Id(); }
    std::shared_ptr<ElementModelBase> Model() const override;
    QString ElementType() const override { return result_->ElementType(); }
    double SortOrder() const override { return result_->SortOrder(); }
    JsObjectPtr ElementLayout() const override { return nullptr; }
    ResponsiveGridLayoutData LayoutData() const override { return {}; }
    bool IsVisible() const override { return true; }
    bool ShouldRender() const override { return true; }
    bool IsSelected() const override { return false; }
    std::optional<NavigationUri> ActionUri() const override { return std::nullopt; }
    Task<std::shared_ptr<ElementModelBase>> GetModelAsync() override;

    /// That of the result the slot shows now.
    Korvid::SearchTerm SearchTerm() const override { return result_->Term(); }

private:
    const std::shared_ptr<CustomElementSearchResult> result_;
};

} // namespace Korvid
