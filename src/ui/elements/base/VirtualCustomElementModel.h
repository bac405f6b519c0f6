#pragma once

#include "ui/elements/base/ICustomElementModel.h"

namespace Korvid {

/// A fixed slot for a model that code makes itself, such as a result row, so that it gets its view-model from the same
/// factory and cache as a page's elements. Immutable.
class VirtualCustomElementModel : public ICustomElementModel {
public:
    explicit VirtualCustomElementModel(QString id, std::shared_ptr<ElementModelBase> model = nullptr,
                                       double sortOrder = 0);

    QString Id() const override { return id_; }
    std::shared_ptr<ElementModelBase> Model() const override { return model_; }
    QString ElementType() const override { return u"virtualElement"_s; }
    double SortOrder() const override { return sortOrder_; }
    JsObjectPtr ElementLayout() const override { return nullptr; }
    ResponsiveGridLayoutData LayoutData() const override { return {}; }
    bool IsVisible() const override { return true; }
    bool ShouldRender() const override { return true; }
    bool IsSelected() const override { return false; }
    std::optional<NavigationUri> ActionUri() const override { return std::nullopt; }
    Task<std::shared_ptr<ElementModelBase>> GetModelAsync() override;

private:
    const QString id_;
    const std::shared_ptr<ElementModelBase> model_;
    const double sortOrder_;
};

} // namespace Korvid
