#include "ui/pages/segments/tabs/TabViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/caching/ObjectCache.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"
#include "ui/pages/segments/sections/EmptySectionModel.h"
#include "ui/pages/segments/sections/SectionViewModels.h"
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_set>

namespace Korvid {

namespace {

bool IsImplicit(const ISectionModel& section) {
    return section.SectionType() == EmptySectionModel::EmptySectionModelId;
}

/// Ordered by sort order; ties keep their order.
template <class T, class SortOrder>
void SortStably(QList<T>& objects, SortOrder sortOrder) {
    QList<std::pair<double, qsizetype>> keys;
    keys.reserve(objects.size());
    for (qsizetype index = 0; index < objects.size(); ++index)
        keys.append({sortOrder(objects[index]), index});
    // The content parser hands the lists over in order, so this is the common case.
    if (std::ranges::is_sorted(keys))
        return;
    std::ranges::sort(keys);
    QList<T> sorted;
    sorted.reserve(objects.size());
    for (const auto& key : keys)
        sorted.append(objects[key.second]);
    objects = std::move(sorted);
}

template <class T>
QList<T> VisibleInOrder(QList<T> objects) {
    objects.removeIf([](const T& object) { return !object || !object->IsVisible(); });
    SortStably(objects, [](const T& object) { return object->SortOrder(); });
    return objects;
}

} // namespace

int TabViewModel::InitialVisibleCount() {
    return Service::DeviceConfiguration->IsDesktop() ? 10 : 8;
}

TabViewModel::TabViewModel(std::shared_ptr<ITabModel> model) : model_(std::move(model)) {}

std::shared_ptr<ITabViewModel> TabViewModel::Create(const std::shared_ptr<ITabModel>& model) {
    using Key = Quillmark::WeakObjectCacheKey<ITabModel>;
    static Quillmark::ObjectCache<Key, ITabViewModel> cache([](const Key& key) -> std::shared_ptr<ITabViewModel> {
        const auto [tab] = key.Params();
        if (auto html = std::dynamic_pointer_cast<HtmlTabModel>(tab))
            return Make<HtmlTabViewModel>(std::move(html));
        return Make<TabViewModel>(tab);
    });
    return model ? cache.GetObject(Key(model)) : nullptr;
}

void TabViewModel::SetVisibleCount(int visibleCount) {
    const int renderable = MaxElementCountToRender();
    if (visibleCount > renderable)
        visibleCount = std::max(renderable, InitialVisibleCount());
    visibleCount_.Set(visibleCount);
}

void TabViewModel::GetMoreElements(std::optional<int> count) {
    if (VisibleCount() < 1)
        return;
    const int shown = int(Elements().size());
    SetVisibleCount(std::max(shown, VisibleCount()) + count.value_or(AddVisibleCount));
}

Task<> TabViewModel::GetMoreElementsAndWaitTillIsLoadedAsync(std::optional<int> count) {
    if (!IsLoaded()) {
        // Nothing would grow an unloaded tab; its first budget is the step.
        LoadView();
        co_return;
    }
    if (Elements().size() >= MaxElementCountToRender()) {
        Log::LogDebug("TabViewModel -> GetMoreElementsAndWaitTillIsLoadedAsync -> all elements already are loaded, "
                      "Elements Count: {}",
                      MaxElementCountToRender());
        co_return;
    }
    const auto guard = co_await loadingViewModelLock_.LockAsync();
    Log::LogDebug("TabViewModel -> GetMoreElementsAndWaitTillIsLoadedAsync -> load more elements");
    GetMoreElements(count);
    // The entries of the new budget exist once the list has been built with it. Waiting for a number of entries
    // instead would never end where collapsed cards or the implicit section count but show nothing.
    const qsizetype loaded = Elements().size();
    Log::LogDebug(
        "TabViewModel -> GetMoreElementsAndWaitTillIsLoadedAsync -> all elements are loaded, Elements Count: {}",
        loaded);
}

void TabViewModel::LoadView() {
    if (VisibleCount() > 0)
        return;
    // The first entries are built when the list reads them, on the UI thread, and not ahead of it on a pool thread:
    // their view-models are QObjects of the UI thread, which a pool thread may neither make nor read.
    SetVisibleCount(InitialVisibleCount());
}

void TabViewModel::UnloadView() {
    SetVisibleCount(0);
}

void TabViewModel::ResetToInitial(std::optional<int> count) {
    SetVisibleCount(count.value_or(InitialVisibleCount()));
}

QList<TabEntry> TabViewModel::TakeCountButCompleteSection(const QList<SectionEntries>& sections, int visibleCount) {
    QList<TabEntry> entries;
    int budget = visibleCount;
    for (const SectionEntries& section : sections) {
        // A section begins only while a unit is left, and one that has begun is always finished.
        if (--budget < 0)
            break;
        entries.append(section.Section);
        for (const auto& slot : section.Slots) {
            entries.append(slot);
            --budget;
        }
    }
    return entries;
}

int TabViewModel::TryEvaluate(const std::function<int()>& count) {
    std::exception_ptr failure;
    for (int attempt = 0; attempt < MaxEvaluations; ++attempt) {
        try {
            return count();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    Log::LogErrorException(
        failure, u"MaxElementCount / MaxElementCountToRender continuously threw exceptions. logging the last one"_s);
    return std::numeric_limits<int>::max();
}

int TabViewModel::CountElements() {
    return int(model_->CustomModels().size() + model_->Sections().size()) + (PlaceHolderView() ? 1 : 0);
}

int TabViewModel::CountElementsToRender() {
    const auto slots = model_->CustomModels();
    const auto sections = model_->Sections();
    const auto renderable = std::ranges::count_if(slots, [](const auto& slot) { return slot && slot->ShouldRender(); });
    const auto headed = std::ranges::count_if(sections, [](const auto& section) { return !IsImplicit(*section); });
    return int(renderable + headed) + (PlaceHolderView() ? 1 : 0);
}

std::shared_ptr<ObservableObject> TabViewModel::CreatePlaceHolderView() {
    const auto placeholder = model_->PlaceholderModel();
    if (!placeholder)
        return nullptr;
    return Service::UiIntrinsicElementFactory->GetViewModel(
        std::make_shared<VirtualCustomElementModel>(u"placeholder"_s, placeholder), placeholder);
}

QList<TabEntry> TabViewModel::ComputeOrderedRows() {
    const auto slots = VisibleInOrder(model_->CustomModels());
    auto headed = VisibleInOrder(model_->Sections());
    headed.removeIf([](const auto& section) { return IsImplicit(*section); });
    // Both are in order already; on a tie the slot comes first.
    QList<TabEntry> rows;
    rows.reserve(slots.size() + headed.size());
    const auto sortOrder = [](const auto& object) { return object->SortOrder(); };
    std::ranges::merge(slots, headed, std::back_inserter(rows), std::ranges::less{}, sortOrder, sortOrder);
    return rows;
}

QList<SectionEntries> TabViewModel::ComputeOrderedSections() {
    QList<SectionEntries> sections;
    for (auto& section : VisibleInOrder(model_->Sections())) {
        auto slots = VisibleInOrder(section->ChildElementsList());
        sections.append({std::move(section), std::move(slots)});
    }
    return sections;
}

Quillmark::ObjectList<ObservableObject> TabViewModel::ComputeElements() {
    const int budget = VisibleCount();
    if (budget <= 0)
        return {};
    QList<TabEntry> entries;
    if (NumberOfColumns() > 1) {
        // A grid: whole sections, so that no section's columns are cut off halfway.
        for (const TabEntry& entry : TakeCountButCompleteSection(orderedSections_.Get(), budget)) {
            const auto* section = std::get_if<std::shared_ptr<ISectionModel>>(&entry);
            if (!section || !IsImplicit(**section))
                entries.append(entry);
        }
    } else {
        // Whether a slot renders is asked only until the budget is full: a card further down cannot change what
        // is shown, and a long list is not read whole on every change.
        for (const TabEntry& entry : orderedRows_.Get()) {
            if (entries.size() == budget)
                break;
            const auto* slot = std::get_if<std::shared_ptr<ICustomElementModel>>(&entry);
            if (!slot || (*slot)->ShouldRender())
                entries.append(entry);
        }
    }

    Quillmark::ObjectList<ObservableObject> viewModels;
    viewModels.reserve(entries.size() + 1);
    std::unordered_set<ObservableObject*> seen;
    const auto add = [&](std::shared_ptr<ObservableObject> viewModel) {
        if (viewModel && seen.insert(viewModel.get()).second)
            viewModels.append(std::move(viewModel));
    };
    add(PlaceHolderView());
    for (const TabEntry& entry : entries) {
        if (const auto* slot = std::get_if<std::shared_ptr<ICustomElementModel>>(&entry))
            add(Service::UiIntrinsicElementFactory->GetViewModel(*slot));
        else
            add(SectionViewModels::Get(std::get<std::shared_ptr<ISectionModel>>(entry)));
    }
    return viewModels;
}

} // namespace Korvid
