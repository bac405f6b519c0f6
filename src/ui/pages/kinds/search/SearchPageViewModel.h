#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ViewAccess.h"
#include "framework/tasks/DebounceDispatcher.h"
#include "navigation/IEditService.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/frame/BasePageViewModel.h"
#include "ui/pages/headers/tabbed/TabButtonViewModel.h"
#include "ui/pages/kinds/search/SearchPageModel.h"

namespace Korvid {

class IBarcodeScannerProvider;

/// The view-model of the search page: the search text, which starts a search once typing has paused, the busy
/// circle, the button beside the input (scan while the text is empty and the element offers scanning, clear while
/// there is text), the tab strip, and a notice when not every result could be shown. Its input tells the edit service
/// when it has the focus, so that no other edit's toolbar stays, but offers no toolbar of its own. UI thread.
class SearchPageViewModel : public BasePageViewModel,
                            public IViewEvents,
                            public IEditWithToolbarSupport,
                            public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    TWO_WAY_PROPERTY(QString, SearchText, searchText_.Get(), ChangeSearchText(std::move(value)))
    DERIVED_PROPERTY(bool, IsActivityIndicatorVisible, model_->IsInProgress())
    DERIVED_PROPERTY(bool, AutoFocusSearchEntry, model_->AutoFocusSearchEntry())
    DERIVED_PROPERTY(bool, AreTabsVisible, model_->Tabs().size() > 1)
    MAPPED_LIST(TabButtonViewModel, ItemSource, model_->Tabs(), Make<TabButtonViewModel>(item, nullptr))
    /// The button beside the input clears the text, rather than scanning.
    DERIVED_PROPERTY(bool, IsClearButton, !SearchText().isEmpty())
    /// Without text and without scanning there is no button, and nothing to tap.
    DERIVED_PROPERTY(bool, HasSearchRightButton,
                     IsClearButton() || model_->SearchInputElementModel()->BoxSupportForBarcode())
    COMMAND_IF(SearchRightButton, HasSearchRightButton(), RightButtonAsync())
    COMMAND(StartSearchCommand, DoSearch())
    COMMAND(CloseCommand, CloseAsync())

public:
    static constexpr std::chrono::milliseconds DefaultDebounceInterval{700};

    SearchPageViewModel(std::shared_ptr<SearchPageModel> model, std::chrono::milliseconds debounceInterval,
                        std::optional<QString> initialSearchText);

    const std::shared_ptr<SearchPageModel>& SearchModel() const { return model_; }

    /// Starts a search for the text of the moment once the interval has passed without another call.
    void DoSearch();

    void NotifyGetVisible() override;
    /// Closing cancels the pending start and the running search, lets go of the input's focus and hides the
    /// keyboard; being covered leaves all alone.
    Task<> NotifyGetHiddenAsync(bool isClose) override;

    /// The search input gained or lost the focus.
    VIEW_INVOKABLE(void, notifyInputFocusChanged, (bool hasFocus), NotifyInputFocusChangedImpl(hasFocus))
    void NotifyInputFocusChangedImpl(bool hasFocus);

    // IEditWithToolbarSupport: the search input never shows the edit toolbar.
    QString Text() const override { return SearchText(); }
    QString InternalId() const override { return inputId_; }
    bool GetIsToolbarVisible() const override { return false; }
    bool GetIsClearButtonVisible() const override { return false; }
    bool GetIsToggleButtonVisible() const override { return false; }
    void ToggleSign() override {}
    void ClearButtonClicked() override {}
    void DoneButtonClicked() override {}
    Task<> CancelButtonClickedAsync() override;

Q_SIGNALS:
    /// The clear button has emptied the text.
    void clickedOnSearchRightButton();

protected:
    /// Results stand in one column.
    std::shared_ptr<ObservableObject> CreateTabViewModel(const std::shared_ptr<ITabModel>& tab) override;
    /// Results stand on the page's white, divided by lines rather than in cards.
    Korvid::ElementContainerKind ComputeElementContainerKind() override { return ElementContainerKind::WithLine; }

private:
    void ChangeSearchText(QString text);
    Task<> RightButtonAsync();
    Task<> ScanAsync();
    Task<> CloseAsync();

    const std::shared_ptr<SearchPageModel> model_;
    Observable<QString> searchText_{PropertyIdentity(this, "SearchText")};
    DebounceDispatcher debounce_;
    CancellationSource debounceCancellation_;
    /// The log's note of who cancels the pending start, made afresh with each source.
    CancellationRegistration debounceCancellationLog_;
    std::shared_ptr<IBarcodeScannerProvider> scanner_;
    const QString inputId_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
