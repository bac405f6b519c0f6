#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/tasks/AsyncMutex.h"
#include "script_api/search_manager/ISearchManager.h"
#include "ui/elements/search_input/ISearchInputElementModel.h"
#include "ui/pages/frame/IBasePageModel.h"

namespace Korvid {

class CustomElementSearchResult;
class IElementModelFactory;
class IContextActionsModel;
class NoFooterModel;
class SearchCategoryTabModel;
class SearchResultSectionModel;

/// The model of the search page: one tab per category of the search input element that opened it, filled by one
/// search run at a time. A new run cancels the one before; runs apply their results, and resets their hints, one at
/// a time under one lock, so a cancelled run never writes over a newer state. Never built by a script. UI thread.
class SearchPageModel : public ObservableObject, public IBasePageModel {
    STORED_VALUE(bool, IsInProgress, false)
    STORED_VALUE(bool, HasResultError, false)
    STORED_VALUE(bool, AutoFocusSearchEntry, true)
    STORED_VALUE(QString, SelectedTabIdValue)

public:
    /// At most this many slots of a tab keep their views from one run to the next.
    static constexpr qsizetype ElementsToReuse = 20;
    static constexpr qsizetype MinimumTermLength = 3;
    static constexpr auto DefaultCategoryId = "Default";

    SearchPageModel(std::shared_ptr<ISearchInputElementModel> searchInputElementModel,
                    std::shared_ptr<ISearchManager> searchManager, std::shared_ptr<IElementModelFactory> elements);
    /// Cancels the run that is going.
    ~SearchPageModel() override;

    const std::shared_ptr<ISearchInputElementModel>& SearchInputElementModel() const { return element_; }

    /// Starts a run for `term` and returns at once; a run still going is cancelled first.
    void StartSearch(QString term);
    /// Cancels the run that is going, if any.
    void StopSearch();
    /// The number of runs that have started and not ended; a cancelled run counts until it has ended.
    int ProgressQueue() const { return progressQueue_.Get(); }
    /// Sets the count, never below 0, and `IsInProgress` to whether `count` is above 0.
    void SetProgressQueue(int count);

    static bool IsDefaultCategory(const QString& id) { return id == QLatin1StringView(DefaultCategoryId); }

    // IBasePageModel
    QString Id() const override { return u"SearchPage"_s; }
    /// Throws NotSupportedException: no host shows this page.
    std::shared_ptr<ICustomPageModel> CustomPageModel() const override;
    void SetCustomPageModel(const std::shared_ptr<ICustomPageModel>& host) override;
    /// Throws NotSupportedException: the view-model sets how results stand.
    Korvid::ElementStyle ElementStyle() const override;
    ObjectList<ITabModel> Tabs() const override { return tabs_.Get(); }
    std::shared_ptr<IPageHeaderModel> HeaderModel() const override { return nullptr; }
    std::shared_ptr<IBaseFooterModel> FooterModel() const override;
    /// Throws NotSupportedException: no script updates this page.
    Task<> UpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) override;
    int SelectedTabIndex() const override { return selectedTabIndex_.Get(); }
    void SetSelectedTabIndex(int index) override { selectedTabIndex_.Set(index); }
    QString SelectedTabId() const override { return SelectedTabIdValue(); }
    void SetSelectedTabId(const QString& id) override { SetSelectedTabIdValue(id); }
    bool AreTabsSwipeable() const override { return true; }
    QString PageType() const override { return u"searchPage"_s; }
    Korvid::PageLayout PageLayout() const override;
    bool ShouldSuppressUpdate() const override { return false; }
    void UpdateElementSelection(const std::optional<NavigationUri>&) override {}
    Korvid::ActionBeforeClose ActionBeforeClose() const override { return {}; }
    Task<bool> GetDoInputsHaveChangedAsync() override;
    PendingDataMessage ExecuteOnCloseWithPendingData() const override { return {}; }

private:
    struct Category {
        SearchInputElementCategory Definition;
        std::shared_ptr<SearchCategoryTabModel> Tab;
        std::shared_ptr<SearchResultSectionModel> Section;
        /// The hint shown before a search and for an empty term; the same object each time.
        std::shared_ptr<CustomElementSearchResult> PageHint;
    };
    using ItemsPerCategory = QHash<QString, QList<std::shared_ptr<CustomElementSearchResult>>>;

    /// Cancels the current run, with the caller's stack in the log, and makes the source of the next.
    void CancelToken();
    void BuildCategoryTabs(const std::shared_ptr<IContextActionsModel>& actions);
    Task<> RunAsync(QString term, CancellationToken token);
    Task<> DoSearchAsync(QString term, CancellationToken token);
    Task<> ApplyResultsAsync(ItemsPerCategory items, CancellationToken token);
    ItemsPerCategory GroupPerCategory(const std::vector<SearchResult>& records, const SearchTerm& term);
    Task<> ApplyCategoryAsync(const Category& category, QList<std::shared_ptr<CustomElementSearchResult>> found,
                              CancellationToken token);
    /// Shows `content` of each named category and hides every section; the default tab goes.
    Task<> ResetTabsAsync(bool tooFewCharacters, CancellationToken token);
    std::shared_ptr<CustomElementSearchResult> MakeHint(const QString& categoryId, QString text, QString id) const;
    void ShowDefaultTab(bool shown);

    const std::shared_ptr<ISearchInputElementModel> element_;
    const std::shared_ptr<ISearchManager> searchManager_;
    const std::shared_ptr<IElementModelFactory> elements_;
    const std::shared_ptr<NoFooterModel> footer_;
    QList<Category> categories_;
    /// Only the newest run's token is not cancelled; every start and stop replaces it.
    CancellationSource cancellationTokenSource_;
    CancellationRegistration cancellationLog_;
    AsyncMutex searchResultsLock_;
    Observable<ObjectList<ITabModel>> tabs_{PropertyIdentity(this, "Tabs")};
    Observable<int> selectedTabIndex_{PropertyIdentity(this, "SelectedTabIndex"), 0};
    Observable<int> progressQueue_{PropertyIdentity(this, "ProgressQueue"), 0};
};

} // namespace Korvid
