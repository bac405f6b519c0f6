#include "ui/pages/segments/sections/SectionViewModels.h"

#include "framework/caching/ObjectCache.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/segments/sections/EmptySectionViewModel.h"
#include "ui/pages/segments/sections/GeneralSectionViewModel.h"
#include "ui/pages/segments/sections/SearchResultSectionViewModel.h"
#include "ui/pages/segments/sections/SectionFooterViewModel.h"

namespace Korvid {

namespace {

using SectionKey = Quillmark::WeakObjectCacheKey<ISectionModel>;

std::shared_ptr<ISectionViewModel> CreateViewModel(const SectionKey& key) {
    const auto [model] = key.Params();
    if (auto general = std::dynamic_pointer_cast<GeneralSectionModel>(model))
        return Make<GeneralSectionViewModel>(std::move(general));
    if (auto footer = std::dynamic_pointer_cast<SectionFooterModel>(model))
        return Make<SectionFooterViewModel>(std::move(footer));
    if (auto searchResult = std::dynamic_pointer_cast<SearchResultSectionModel>(model))
        return Make<SearchResultSectionViewModel>(std::move(searchResult));
    // The implicit section, and any other kind: a row without a header, which shows the cards all the same.
    return Make<EmptySectionViewModel>(model);
}

} // namespace

std::shared_ptr<ISectionViewModel> SectionViewModels::Get(const std::shared_ptr<ISectionModel>& model) {
    // The cache is shared by every page, and only the UI thread may use it.
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    static Quillmark::ObjectCache<SectionKey, ISectionViewModel> cache(CreateViewModel);
    if (!model)
        return nullptr;
    return cache.GetObject(SectionKey(model));
}

} // namespace Korvid
