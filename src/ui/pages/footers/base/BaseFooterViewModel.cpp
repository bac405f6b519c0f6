#include "ui/pages/footers/base/BaseFooterViewModel.h"

#include "framework/caching/ObjectCache.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterViewModel.h"

namespace Korvid {

BaseFooterViewModel::BaseFooterViewModel(std::shared_ptr<IBaseFooterModel> model) : model_(std::move(model)) {}

std::shared_ptr<BaseFooterViewModel>
BaseFooterViewModel::GetOrCreateObject(const std::shared_ptr<IBaseFooterModel>& model) {
    using Key = WeakObjectCacheKey<IBaseFooterModel>;
    static ObjectCache<Key, BaseFooterViewModel> cache(
        [](const Key& key) { return CreateObject(std::get<0>(key.Params())); });
    return cache.GetObject(Key(model));
}

std::shared_ptr<BaseFooterViewModel> BaseFooterViewModel::CreateObject(const std::shared_ptr<IBaseFooterModel>& model) {
    if (dynamic_cast<INoFooterModel*>(model.get()))
        return Make<NoFooterViewModel>(model);
    throw ArgumentException(u"unknown footer type"_s);
}

std::shared_ptr<ObservableObject> BaseFooterViewModel::CreateInfoBarViewModel() {
    return nullptr;
}

} // namespace Korvid
