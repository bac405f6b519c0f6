#pragma once

#include "framework/caching/ObjectCache.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/headers/IUiPageHeaderFactory.h"
#include "ui/pages/headers/abstract/HeaderViewModelBase.h"

namespace Korvid {

/// The header kinds that scripts name in "type", in exact letter case.
enum class PageHeaderType { simple, detailed };

/// The page headers of script pages: the models by the script's "type", and one view-model per model. UI thread.
class HeaderFactory : public IUiPageHeaderFactory {
public:
    PageHeaderDefinition ReadPageHeader(const std::shared_ptr<IJsObject>& header) override;
    std::shared_ptr<IPageHeaderModel> ApplyPageHeader(std::shared_ptr<IPageHeaderModel> current,
                                                      const PageHeaderDefinition& definition,
                                                      const std::shared_ptr<IBasePageModel>& page) override;
    std::shared_ptr<HeaderViewModelBase>
    GetPageHeaderViewModel(const std::shared_ptr<IPageHeaderModel>& model) override;

private:
    static std::shared_ptr<HeaderViewModelBase> CreateViewModel(const WeakObjectCacheKey<IPageHeaderModel>& key);

    ObjectCache<WeakObjectCacheKey<IPageHeaderModel>, HeaderViewModelBase> viewModels_{&CreateViewModel};
    const ThreadAffinity thread_;
};

} // namespace Korvid
