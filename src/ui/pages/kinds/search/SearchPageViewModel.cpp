/*
 * Turns a changing search text into searches on the model. Typing, a scanned barcode, the clear
 * button and the initial text all pass through ChangeSearchText, which queues a debounced
 * DoSearch; the model is handed the text once the debounce fires. NotifyGetVisible gives the page
 * a fresh cancellation source, and closing cancels it, so a start still waiting in the debounce
 * does nothing. Hiding without closing leaves both the source and a running search untouched.
 */
#include "ui/pages/kinds/search/SearchPageViewModel.h"

#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/components/ResolveComponentException.h"
#include "framework/observables/Observe.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"
#include "ui/pages/segments/tabs/TabViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <QUuid>

namespace Korvid {

REGISTER_VIEW(SearchPageViewModel, "Tambrel.Pages", "SearchPageView");
REGISTER_VIEW(SearchPageViewModel, "Tambrel.Pages", "SearchPageHeader", "searchHeader");

SearchPageViewModel::SearchPageViewModel(std::shared_ptr<SearchPageModel> model,
                                         std::chrono::milliseconds debounceInterval,
                                         std::optional<QString> initialSearchText)
    : BasePageViewModel(model),
      model_(std::move(model)),
      debounce_(debounceInterval, AtClose::Drop),
      inputId_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // Only the change to an error shows the notice; a change back to false does nothing.
    subscriptions_ +=
        Observe([this] { return model_->HasResultError(); },
                [](bool hasError) {
                    if (hasError)
                        Service::ViewServices->ShowSnackbar(Texts::General(u"SearchPage_ErrorMessage"_s), false);
                });
    // The initial text takes the same path as typed text, so its search also waits for the
    // debounce interval.
    ChangeSearchText(initialSearchText.value_or(QString()));
}

void SearchPageViewModel::ChangeSearchText(QString text) {
    // Set's result gates the search: when it returns false, nothing is queued.
    if (searchText_.Set(std::move(text)))
        DoSearch();
}

void SearchPageViewModel::DoSearch() {
    // The text is read when the debounce fires, not when it is queued. With 700 ms, "a" at 0 ms
    // and "ab" at 300 ms give one search, for "ab", at about 1000 ms.
    Detach(debounce_.DebounceAsync([this] {
        // A page that was closed meanwhile starts nothing.
        if (!debounceCancellation_.IsCancellationRequested())
            model_->StartSearch(searchText_.Get());
    }));
}

Task<> SearchPageViewModel::RightButtonAsync() {
    if (IsClearButton()) {
        // Goes through ChangeSearchText like typing, so clearing also queues a search, with empty
        // text. The signal follows, so its receivers already find the text empty.
        SetSearchText(QString());
        Q_EMIT clickedOnSearchRightButton();
        co_return;
    }
    co_await ScanAsync();
}

Task<> SearchPageViewModel::ScanAsync() {
    // Keeps the view-model alive while the scanner is awaited, as the page may close meanwhile.
    const auto self = Shared(this);
    if (!scanner_) {
        try {
            // Resolved on the first scan and then kept. A failure stores nothing, so the next tap
            // tries again.
            scanner_ = Service::ComponentProvider->ResolveInstance<IBarcodeScannerProvider>();
        } catch (const Quillmark::ResolveComponentException&) {
            Log::LogInfo("No barcode scanner is available to the search page.");
            co_return;
        }
    }
    const auto config = model_->SearchInputElementModel()->BarcodeConfig();
    const std::optional<Barcode> code = co_await scanner_->ScanSingleBarcodeAsync(
        config ? config->BarcodeFormats() : std::nullopt, config ? config->BarcodeProcessing() : nullptr, nullptr);
    // A scan without a code leaves the text as it was.
    if (code)
        SetSearchText(code->Data);
}

Task<> SearchPageViewModel::CloseAsync() {
    co_await Service::Navigation->GoBackAsync(false, true);
}

void SearchPageViewModel::NotifyGetVisible() {
    // A cancelled source stays cancelled, so a page shown again after closing needs a new one, or
    // DoSearch would start nothing.
    debounceCancellation_ = CancellationSource();
    debounceCancellationLog_ = RegisterWithIdentifier(debounceCancellation_.Token(), u"SearchViewPageModel"_s);
}

Task<> SearchPageViewModel::NotifyGetHiddenAsync(bool isClose) {
    if (isClose) {
        // Cancelled before the search stops, so that a pending start cannot begin a new one
        // afterwards.
        CancelWithStack(debounceCancellation_);
        model_->StopSearch();
        // The input goes with the page, whether it had the focus or not.
        notifyInputFocusChanged(false);
        Service::EditService->HideKeyboard();
    }
    return {};
}

void SearchPageViewModel::NotifyInputFocusChangedImpl(bool hasFocus) {
    if (hasFocus)
        Service::EditService->NotifyGotFocus(Shared(this));
    else
        Service::EditService->NotifyLeftFocus(Shared(this));
}

Task<> SearchPageViewModel::CancelButtonClickedAsync() {
    co_return;
}

std::shared_ptr<ObservableObject> SearchPageViewModel::CreateTabViewModel(const std::shared_ptr<ITabModel>& tab) {
    const std::shared_ptr<ITabViewModel> viewModel = TabViewModel::Create(tab);
    viewModel->SetNumberOfColumns(1);
    return viewModel;
}

} // namespace Korvid
