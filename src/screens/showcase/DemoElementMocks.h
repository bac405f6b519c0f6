#pragma once

#include "ui/elements/base/ICustomElementModel.h"
#include "ui/elements/overview/OverviewElementModel.h"

namespace Korvid {

/// A record's summary with fixed texts, as the showcase's menu with an element shows it: "Title1", "Title2",
/// "SubTitle" and "Description", without tags. An update changes nothing. UI thread.
class OverviewElementModelMock final : public OverviewElementModel {
public:
    OverviewElementModelMock();

    void Update(const IJsObject&, const IJsObject&) override {}

protected:
    int GetNumberOfLinesInCompactMode() const override { return 2; }
};

/// The slot of a model that no page holds: the id "id" and the kind "elementMock", visible, in no section. Immutable.
class CustomElementModelMock final : public ICustomElementModel {
public:
    explicit CustomElementModelMock(std::shared_ptr<ElementModelBase> model) : model_(std::move(model)) {}

    QString Id() const override { return u"id"_s; }
    std::shared_ptr<ElementModelBase> Model() const override { return model_; }
    QString ElementType() const override { return u"elementMock"_s; }
    double SortOrder() const override { return 0; }
    JsObjectPtr ElementLayout() const override { return nullptr; }
    ResponsiveGridLayoutData LayoutData() const override { return ResponsiveGridLayoutData::Default(); }
    bool IsVisible() const override { return true; }
    bool ShouldRender() const override { return true; }
    bool IsSelected() const override { return false; }
    std::optional<NavigationUri> ActionUri() const override { return std::nullopt; }
    Task<std::shared_ptr<ElementModelBase>> GetModelAsync() override;

private:
    const std::shared_ptr<ElementModelBase> model_;
};

} // namespace Korvid
