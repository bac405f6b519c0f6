/*
 * Turns a search term into filled tabs. StartSearch cancels the run before it and detaches
 * RunAsync, which takes the run's count off at its end and routes failures. DoSearchAsync either
 * resets the tabs for a short term or asks the search manager, groups the records by category and
 * applies them one category at a time. Both paths change the tabs only under searchResultsLock_
 * and check the token again after waiting, since a newer start may have cancelled it meanwhile.
 * The categories are built once, in the constructor, so references to them stay valid across
 * awaits.
 */
#include "ui/pages/kinds/search/SearchPageModel.h"

#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/FormatText.h"
#include "foundation/texts/Texts.h"
#include "foundation/utilities/BoxingExtension.h"
#include "framework/errors/Exception.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/Task.h"
#include "navigation/IViewServices.h"
#include "ui/elements/placeholder/PlaceholderElementModel.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/kinds/search/SearchCategoryTabModel.h"
#include "ui/pages/kinds/search/SearchResultSlot.h"
#include "ui/pages/segments/actions/ContextActionsUtils.h"
#include "ui/pages/segments/sections/SearchResultSectionModel.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <algorithm>
#include <numeric>

namespace Korvid {

namespace {

// The count is the pattern's only argument; it is narrowed to int before boxing.
QString WithCount(const QString& pattern, qsizetype count) {
    return FormatText(pattern, {Value(ToBoxing(static_cast<int>(count)))});
}

ObjectList<ICustomElementModel> SlotsOf(const QList<std::shared_ptr<CustomElementSearchResult>>& results) {
    ObjectList<ICustomElementModel> slots;
    slots.reserve(results.size());
    for (const auto& result : results)
        slots.append(std::make_shared<SearchResultSlot>(result));
    return slots;
}

/// By sort order, then by uid; results that tie keep the order of the answer.
void SortForTab(QList<std::shared_ptr<CustomElementSearchResult>>& results) {
    // Sorts positions instead of the results, because std::ranges::sort is not stable and the
    // original position has to serve as the last key. With sort orders 2, 1, 1 and uids b, c, a
    // the positions 0, 1, 2 become 2, 1, 0.
    QList<qsizetype> order(results.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&results](qsizetype left, qsizetype right) {
        const auto& a = *results[left];
        const auto& b = *results[right];
        if (a.SortOrder() != b.SortOrder())
            return a.SortOrder() < b.SortOrder();
        // Zero means equal uids and falls through to the position, which never ties, so the order
        // is total.
        if (const int byUid = QString::localeAwareCompare(a.BusinessObjectUid(), b.BusinessObjectUid()))
            return byUid < 0;
        return left < right;
    });
    QList<std::shared_ptr<CustomElementSearchResult>> sorted;
    sorted.reserve(results.size());
    for (const qsizetype index : order)
        sorted.append(results[index]);
    results = std::move(sorted);
}

} // namespace

SearchPageModel::SearchPageModel(std::shared_ptr<ISearchInputElementModel> searchInputElementModel,
                                 std::shared_ptr<ISearchManager> searchManager,
                                 std::shared_ptr<IElementModelFactory> elements)
    : element_(std::move(searchInputElementModel)),
      searchManager_(std::move(searchManager)),
      elements_(std::move(elements)),
      footer_(std::make_shared<NoFooterModel>()) {
    cancellationLog_ = RegisterWithIdentifier(cancellationTokenSource_.Token(), u"SearchPageModel"_s);
    // Stays null when the element has no script actions; otherwise the footer and the tabs of the
    // named categories share this one model.
    std::shared_ptr<IContextActionsModel> actions;
    if (const JsObjectPtr scriptActions = element_->Actions()) {
        actions = ContextActionsUtils::CreateContextActionsModel(QString(), scriptActions);
        footer_->SetContextActionModel(actions);
    }
    const auto options = element_->Options();
    // Without options the search entry takes the focus.
    SetAutoFocusSearchEntry(!options || options->AutoFocusSearchEntry);
    BuildCategoryTabs(actions);
}

void SearchPageModel::BuildCategoryTabs(const std::shared_ptr<IContextActionsModel>& actions) {
    ObjectList<ITabModel> tabs;
    QSet<QString> ids;
    for (const SearchInputElementCategory& definition : element_->Categories()) {
        // Ids must be unique because results find their category by id alone; a duplicate ends the
        // construction with an exception.
        if (ids.contains(definition.Id))
            throw ArgumentException(u"The search category \"%1\" is given twice."_s.arg(definition.Id));
        ids.insert(definition.Id);
        Category category{.Definition = definition};
        category.Section =
            Make<SearchResultSectionModel>(definition.Caption, WithCount(definition.SummaryText, 0), definition.Id);
        const bool isDefault = IsDefaultCategory(definition.Id);
        category.Tab = Make<SearchCategoryTabModel>(definition.Id, isDefault ? nullptr : actions);
        // A tab names its count as the section header does; before any search that is 0.
        category.Tab->SetCaption(WithCount(definition.Caption, 0));
        category.Tab->SetSections({category.Section});
        // The default category gets its tab and section here too, but joins the shown tabs only
        // once results fall to it. It has no page hint, which is why the reset handles it apart.
        if (!isDefault) {
            category.PageHint = MakeHint(definition.Id, element_->PageHint(), QString());
            category.Tab->SetCustomModels(SlotsOf({MakeHint(definition.Id, element_->PageHint(), QString())}));
            tabs.append(category.Tab);
        }
        categories_.append(std::move(category));
    }
    tabs_.Set(std::move(tabs));
}

// Wraps the text in a placeholder element inside an empty search result, so that hints go into a
// tab through the same slots as real results.
std::shared_ptr<CustomElementSearchResult> SearchPageModel::MakeHint(const QString& categoryId, QString text,
                                                                     QString id) const {
    return CustomElementSearchResult::GetEmptySearchResult(categoryId, Make<PlaceholderElementModel>(std::move(text)),
                                                           0, std::move(id));
}

SearchPageModel::~SearchPageModel() {
    // Lets go of the registration before cancelling; in the reverse order the cancel would meet it
    // still in place.
    cancellationLog_ = {};
    cancellationTokenSource_.Cancel();
}

void SearchPageModel::CancelToken() {
    // The old source is cancelled before it is replaced, as afterwards nothing here could reach
    // it. The run that is going holds its own copy of the old token and so still sees the cancel,
    // while the registration moves on to the new source.
    CancelWithStack(cancellationTokenSource_);
    cancellationTokenSource_ = CancellationSource();
    cancellationLog_ = RegisterWithIdentifier(cancellationTokenSource_.Token(), u"SearchPageModel"_s);
}

void SearchPageModel::StartSearch(QString term) {
    CancelToken();
    // Taken after CancelToken, so it belongs to the new source; taken before, it would be
    // cancelled already. If one run is going, the count goes from 1 to 2, back to 1 when the
    // cancelled run ends, and to 0 with the new one.
    const CancellationToken token = cancellationTokenSource_.Token();
    // Owned by the UI thread and changed only here and at the end of RunAsync, so every start is undone exactly once.
    SetProgressQueue(ProgressQueue() + 1);
    Detach(RunAsync(std::move(term), token));
}

void SearchPageModel::StopSearch() {
    // The stopped run takes its own count off when it ends.
    CancelToken();
}

void SearchPageModel::SetProgressQueue(int count) {
    // The batch covers both values, which describe the same state: a count of 2 goes with true,
    // and 0 with false.
    const ChangeBatch batch;
    SetIsInProgress(count > 0);
    progressQueue_.Set(std::max(0, count));
}

Task<> SearchPageModel::RunAsync(QString term, CancellationToken token) {
    // Holds the model until the detached run has ended. It is declared before `done`, so the
    // guard, destroyed first, still finds the model alive.
    const auto self = Shared(this);
    // Runs on every way out, cancelled and failed runs included; after a failure the run counts
    // until the error page call has ended.
    const auto done = qScopeGuard([this] { SetProgressQueue(ProgressQueue() - 1); });
    std::exception_ptr failure;
    try {
        co_await DoSearchAsync(std::move(term), token);
    } catch (...) {
        // Kept for later because C++ allows no co_await inside a catch handler, and showing the
        // error page is awaited.
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (IsCancellation(failure)) {
        Log::LogDebug("'SearchPage': Search was cancelled.");
        co_return;
    }
    // The error page logs it, at Error.
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure);
}

Task<> SearchPageModel::DoSearchAsync(QString term, CancellationToken token) {
    // An empty term brings back the page hint and one of 1 or 2 characters the hint about short
    // terms: "ab" passes true to the reset, "" passes false. Neither reaches the search manager.
    if (term.isEmpty() || term.size() < MinimumTermLength) {
        co_await ResetTabsAsync(!term.isEmpty(), token);
        co_return;
    }
    const auto options = element_->Options();
    const SearchTerm searchTerm{
        .Term = term,
        .Context = element_->Context(),
        .Options = {.RestrictToBusinessObjects = options ? options->RestrictToBusinessObjects : std::nullopt}};
    std::optional<std::vector<SearchResult>> records;
    // The callback writes into this coroutine's frame, so `records` lives until the await is over.
    // If the callback is never called, the run goes on as with an empty answer.
    co_await searchManager_->SearchAsync(
        searchTerm, [&records](std::vector<SearchResult> found) { records = std::move(found); }, token);
    // A search that returns in spite of a cancel stops here, before it can touch the error flag or
    // the tabs.
    token.ThrowIfCancellationRequested();
    QElapsedTimer stopwatch;
    stopwatch.start();
    ItemsPerCategory items = GroupPerCategory(records ? *records : std::vector<SearchResult>(), searchTerm);
    Log::LogDebug("SearchAsyncCallback (create custom element models and group in categories) took {}ms.",
                  stopwatch.elapsed());
    co_await ApplyResultsAsync(std::move(items), std::move(token));
}

SearchPageModel::ItemsPerCategory SearchPageModel::GroupPerCategory(const std::vector<SearchResult>& records,
                                                                    const SearchTerm& term) {
    bool hasError = false;
    QSet<QString> ids;
    for (const Category& category : categories_)
        ids.insert(category.Definition.Id);
    ItemsPerCategory items;
    for (const SearchResult& record : records) {
        // A failed record only raises the flag; the other records of the same answer are still
        // shown.
        if (record.HasError) {
            hasError = true;
            continue;
        }
        auto result = Make<CustomElementSearchResult>(term, record, elements_);
        // Results of a category that the element does not name go to the default one.
        items[ids.contains(record.Category) ? record.Category : QString::fromLatin1(DefaultCategoryId)].append(
            std::move(result));
    }
    SetHasResultError(hasError);
    return items;
}

Task<> SearchPageModel::ApplyResultsAsync(ItemsPerCategory items, CancellationToken token) {
    // Declared outside the try block, so the lock is held until the method returns. It is taken
    // inside, so that a cancel while waiting for it ends here as well; other exceptions go on to
    // RunAsync.
    std::optional<AsyncLockGuard> guard;
    try {
        guard.emplace(co_await searchResultsLock_.LockAsync(token));
        for (const Category& category : categories_) {
            token.ThrowIfCancellationRequested();
            // A category without results gets an empty list and is still applied, which clears
            // what an earlier run left in its tab.
            co_await ApplyCategoryAsync(category, items.value(category.Definition.Id), token);
        }
    } catch (const OperationCanceledException&) {
        Log::LogDebug("'SearchPage': SearchResult update cancelled.");
    }
}

Task<> SearchPageModel::ApplyCategoryAsync(const Category& category,
                                           QList<std::shared_ptr<CustomElementSearchResult>> found,
                                           CancellationToken token) {
    const bool isDefault = IsDefaultCategory(category.Definition.Id);
    category.Tab->SetCaption(WithCount(category.Definition.Caption, found.size()));
    if (!found.isEmpty()) {
        // The batch ends before the first await below, so it never stays open while other code
        // runs.
        const ChangeBatch batch;
        category.Section->SetCaption(WithCount(category.Definition.Caption, found.size()));
        category.Section->SetSummaryText(WithCount(category.Definition.SummaryText, found.size()));
        category.Section->SetIsVisible(true);
    } else {
        category.Section->SetIsVisible(false);
    }
    for (const auto& result : found) {
        token.ThrowIfCancellationRequested();
        // Every result is initialised before the tab's models change, so until then the tab keeps
        // its previous content.
        co_await result->InitAsync(searchManager_);
    }
    if (found.isEmpty() && !isDefault) {
        category.Tab->SetCustomModels(SlotsOf({MakeHint(category.Definition.Id, element_->PageNothingFoundHint(), {}),
                                               MakeHint(category.Definition.Id, element_->PageHint(), {})}));
        co_return;
    }
    token.ThrowIfCancellationRequested();
    // Slots that already show results keep their views and take over new content; hints are never reused.
    QList<std::shared_ptr<SearchResultSlot>> reusable;
    const ObjectList<ICustomElementModel> current = category.Tab->CustomModels();
    const auto first = current.isEmpty() ? nullptr : std::dynamic_pointer_cast<SearchResultSlot>(current.first());
    // The first slot decides for the whole tab, since a tab holds either hints or results, never
    // both.
    if (first && !first->IsHint()) {
        for (const auto& slot : current.first(std::min(current.size(), ElementsToReuse)))
            if (const auto resultSlot = std::dynamic_pointer_cast<SearchResultSlot>(slot))
                reusable.append(resultSlot);
    }
    // Must come before the loop, which pairs results with reusable slots by position. With 25
    // slots shown and 30 results found, the first 20 slots take new content and 10 are made; with
    // 3 found, 3 are reused and the rest dropped.
    SortForTab(found);
    ObjectList<ICustomElementModel> slots;
    for (qsizetype i = 0; i < found.size(); ++i) {
        token.ThrowIfCancellationRequested();
        if (i < reusable.size()) {
            co_await reusable[i]->Result()->ReplaceContentWithAsync(found[i]);
            slots.append(reusable[i]);
        } else {
            slots.append(std::make_shared<SearchResultSlot>(found[i]));
        }
    }
    token.ThrowIfCancellationRequested();
    Log::LogDebug("Db cache filled. Assign custom models to tab");
    category.Tab->SetCustomModels(std::move(slots));
    // An empty default category comes this far, unlike the named ones: its tab is emptied and then
    // taken out of the page.
    if (isDefault)
        ShowDefaultTab(!found.isEmpty());
}

void SearchPageModel::ShowDefaultTab(bool shown) {
    const auto it =
        std::ranges::find_if(categories_, [](const Category& c) { return IsDefaultCategory(c.Definition.Id); });
    if (it == categories_.end())
        return;
    // Works on a copy and sets it back whole. The contains check prevents a second entry for the
    // tab, which comes last wherever its category stands in the element's list.
    ObjectList<ITabModel> tabs = tabs_.Get();
    const bool isShown = tabs.contains(it->Tab);
    if (shown && !isShown)
        tabs.append(it->Tab);
    else if (!shown && isShown)
        tabs.removeAll(it->Tab);
    tabs_.Set(std::move(tabs));
}

Task<> SearchPageModel::ResetTabsAsync(bool tooFewCharacters, CancellationToken token) {
    // The same lock as the results: a run that was cancelled while applying has let it go before the reset starts.
    const AsyncLockGuard guard = co_await searchResultsLock_.LockAsync(token);
    // A cancel leaves through RunAsync, which logs it. From here on nothing is awaited, so no
    // other UI thread code runs between the changes and the reset is complete once begun.
    token.ThrowIfCancellationRequested();
    const ChangeBatch batch;
    SetHasResultError(false);
    for (const Category& category : categories_) {
        if (IsDefaultCategory(category.Definition.Id)) {
            ShowDefaultTab(false);
            // Hiding the tab is enough; its caption and models are set again by the next run that
            // applies results.
            continue;
        }
        category.Tab->SetCaption(WithCount(category.Definition.Caption, 0));
        category.Section->SetCaption(WithCount(category.Definition.Caption, 0));
        category.Section->SetSummaryText(WithCount(category.Definition.SummaryText, 0));
        category.Section->SetIsVisible(false);
        category.Tab->SetCustomModels(SlotsOf(
            {tooFewCharacters
                 ? MakeHint(category.Definition.Id, Texts::General(u"SearchCharatersTooFew"_s), u"charactersTooFew"_s)
                 : category.PageHint}));
    }
}

std::shared_ptr<ICustomPageModel> SearchPageModel::CustomPageModel() const {
    // No script builds the search page, so no host holds it; its view asks all the same, as of every page.
    return nullptr;
}

void SearchPageModel::SetCustomPageModel(const std::shared_ptr<ICustomPageModel>&) {
    throw NotSupportedException(u"The search page has no host."_s);
}

Korvid::ElementStyle SearchPageModel::ElementStyle() const {
    // The view-model fixes how results stand (ComputeElementContainerKind), so no style comes from the model.
    throw NotSupportedException(u"Cannot be used; instead style is set statically within the page's view"_s);
}

// Never null; it carries context actions only if the element has them.
std::shared_ptr<IBaseFooterModel> SearchPageModel::FooterModel() const {
    return footer_;
}

Task<> SearchPageModel::UpdateAsync(JsObjectPtr, Task<>) {
    throw NotSupportedException(u"The search page is not built by a script."_s);
}

Korvid::PageLayout SearchPageModel::PageLayout() const {
    return Korvid::PageLayout::Boxed;
}

Task<bool> SearchPageModel::GetDoInputsHaveChangedAsync() {
    co_return false;
}

} // namespace Korvid
