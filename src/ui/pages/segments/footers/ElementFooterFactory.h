#pragma once

#include "framework/caching/ObjectCache.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/elements/footer/IUIElementFooterFactory.h"

namespace Korvid {

/// The four kinds of element footer: "showDetailsFooter", "actionFooter", "captionValueFooter" and "tagFooter".
/// Start-up sets it as Service::UiElementFooterFactory. Belongs to the UI thread.
class ElementFooterFactory : public IUIElementFooterFactory {
public:
    ElementFooterFactory();

    std::shared_ptr<IFooterModel> CreateOrUpdate(std::shared_ptr<IFooterModel> current, const QString& type,
                                                 const IJsObject& props) override;
    std::shared_ptr<ObservableObject> GetViewModel(const std::shared_ptr<IFooterModel>& model) override;

private:
    using FooterKey = WeakObjectCacheKey<IFooterModel>;

    static std::shared_ptr<ObservableObject> CreateViewModel(const FooterKey& key);

    ObjectCache<FooterKey, ObservableObject> viewModels_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
