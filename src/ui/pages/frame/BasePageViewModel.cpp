/*
 * Derives what a page view shows from the page model, and runs two jobs of its own: carrying a
 * snackbar across footer changes and blocking input. The Compute methods hold no state and read
 * the model or its host afresh, so the properties built on them follow the model. A snackbar goes
 * to the current footer and is remembered, so that an observation of the footer can hand it to the
 * next one. Each input block is a detached coroutine that lives until its subscription cancels it;
 * the blocks share two counters, from which the layer and its apology are shown.
 */
#include "ui/pages/frame/BasePageViewModel.h"

#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/observables/Observe.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/Timers.h"
#include "navigation/views/IPageTab.h"
#include "ui/pages/footers/IUiPageFooterFactory.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"
#include "ui/pages/footers/base/IPageFooterViewModel.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/headers/IUiPageHeaderFactory.h"
#include "ui/pages/headers/abstract/HeaderViewModelBase.h"
#include "ui/pages/headers/abstract/IPageHeaderModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/pages/segments/tabs/TabViewModel.h"
#include "ui/theme/overlays/NavigationHelper.h"
#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

BasePageViewModel::BasePageViewModel(std::shared_ptr<IBasePageModel> model) : model_(std::move(model)) {}

BasePageViewModel::~BasePageViewModel() = default;

QString BasePageViewModel::ComputeId() {
    // The id changes with the tabs: type "listPage" and id "orders" give "listPage:orders" with
    // one tab and "listPageWithTabs:orders" once there are two.
    return model_->PageType() + (model_->Tabs().size() > 1 ? u"WithTabs:"_s : u":"_s) + model_->Id();
}

std::shared_ptr<ObservableObject> BasePageViewModel::ComputeHeaderModel() {
    const auto header = model_->HeaderModel();
    return header ? Service::UiPageHeaderFactory->GetPageHeaderViewModel(header) : nullptr;
}

std::shared_ptr<ObservableObject> BasePageViewModel::ComputeFooterModel() {
    return Service::UiPageFooterFactory->GetViewModel(model_->FooterModel());
}

void BasePageViewModel::PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) {
    // A footer view-model that does not implement the interface counts as no footer; the new
    // snackbar is then dropped and a remembered one stays as it was.
    const auto footer = std::dynamic_pointer_cast<IPageFooterViewModel>(FooterModel());
    if (!footer) {
        Log::LogWarn("The page '{}' has no footer to show a snackbar", Id());
        return;
    }
    snackbar_ = snackbar;
    // One observation serves every later snackbar. Its lambdas hold a bare `this`, so it has to
    // stay a member that ends with the view-model.
    if (!footerChanges_)
        footerChanges_ = Observe([this] { return FooterModel(); },
                                 [this](const std::shared_ptr<ObservableObject>& next) { MoveSnackbarTo(next); });
    footer->SnackbarViewModel()->PrepareSnackbar(std::move(snackbar));
}

void BasePageViewModel::MoveSnackbarTo(const std::shared_ptr<ObservableObject>& footer) {
    // A snackbar that has gone is forgotten here, so that a later footer does not bring it back.
    if (!snackbar_ || !snackbar_->IsVisible()) {
        snackbar_.reset();
        return;
    }
    // Without a usable footer the snackbar stays remembered, so a footer that arrives while it is
    // still visible takes it up.
    if (auto* next = dynamic_cast<IPageFooterViewModel*>(footer.get()))
        next->SnackbarViewModel()->PrepareSnackbar(snackbar_);
    else
        Log::LogWarn("The page '{}' lost its footer while a snackbar showed", Id());
}

bool BasePageViewModel::HasSnackbarRoom() const {
    return dynamic_cast<IPageFooterViewModel*>(FooterModel().get()) != nullptr;
}

std::optional<NavigationUri> BasePageViewModel::OwnerNavigationUri() const {
    if (const auto host = model_->CustomPageModel())
        return host->NavigationUri();
    return std::nullopt;
}

Korvid::ElementContainerKind BasePageViewModel::ComputeElementContainerKind() {
    return model_->ElementStyle() == Korvid::ElementStyle::Plain ? ElementContainerKind::Plain
                                                                 : ElementContainerKind::Card;
}

QList<std::shared_ptr<IPageTab>> BasePageViewModel::PageTabs() const {
    QList<std::shared_ptr<IPageTab>> tabs;
    // A tab view-model that is no page tab leaves a null entry, which keeps the positions equal to
    // those of `SelectedTabIndex`.
    for (const auto& tab : ListSource())
        tabs.append(std::dynamic_pointer_cast<IPageTab>(tab));
    return tabs;
}

std::shared_ptr<ObservableObject> BasePageViewModel::ComputeCurrentTab() {
    const ObjectList<ObservableObject> tabs = ListSource();
    const int index = SelectedTabIndex();
    // The model's index may not fit the list, for example index 2 with two tabs; that gives null.
    return index >= 0 && index < tabs.size() ? tabs[index] : nullptr;
}

Korvid::StatusBarTextColor BasePageViewModel::ComputeStatusBarTextColor() {
    const auto header = model_->HeaderModel();
    return header && header->IsDefaultStyle() ? StatusBarTextColor::White : StatusBarTextColor::Black;
}

bool BasePageViewModel::ComputeIsUpdatingLayoutData() {
    // The host is null before it is set and after it is gone; the page then counts as not
    // updating.
    const auto host = model_->CustomPageModel();
    return host && host->IsUpdatingLayoutData();
}

bool BasePageViewModel::ComputeIsUpdateDue() {
    const auto host = model_->CustomPageModel();
    return host && host->IsUpdateDue();
}

std::shared_ptr<ObservableObject> BasePageViewModel::CreateTabViewModel(const std::shared_ptr<ITabModel>& tab) {
    return std::dynamic_pointer_cast<ObservableObject>(TabViewModel::Create(tab));
}

bool BasePageViewModel::ShouldDeferInputBlocker() const {
    if (!Service::NavigationHelper.IsSet())
        return false;
    const auto popup = Service::NavigationHelper->CurrentPopup();
    return popup && popup->IsShown();
}

// The input blocker

Subscription BasePageViewModel::BlockInput() {
    const CancellationSource source;
    // A block that stays too long says in the log who started it and who ended it.
    CancellationRegistration traced = RegisterWithIdentifier(source.Token(), u"BasePageViewModel.InputBlocker"_s);
    Detach(RunInputBlockAsync(source.Token()));
    return Subscription([source, traced = std::move(traced)]() mutable {
        // Cancelling comes before the registration is released, since a released one could no
        // longer report who ended the block.
        CancelWithStack(source);
        traced = {};
    });
}

Task<> BasePageViewModel::RunInputBlockAsync(CancellationToken ended) {
    // Nobody awaits this coroutine, so it keeps the view-model alive itself across its waits.
    const auto self = Shared(this);
    // A count lets blocks overlap: with two running, the end of one leaves 1 and input stays
    // blocked.
    blockerCount_.Set(blockerCount_.Get() + 1);
    Log::LogTrace("showing input blocker for page '{}' (new counter: {})", Id(), blockerCount_.Get());
    bool isMessageShown = false;
    try {
        // With a popup open at 2 s and closed at 2.5 s, the next look is at 4 s, and the apology
        // shows then.
        co_await Delay(WaitingTimeToBlockInput, ended);
        // An application popup postpones the apology for as long as it stays open.
        while (ShouldDeferInputBlocker())
            co_await Delay(WaitingTimeToBlockInput, ended);
        // A block that ended in the turn in which its wait did needs no apology.
        ended.ThrowIfCancellationRequested();
        messageCount_.Set(messageCount_.Get() + 1);
        isMessageShown = true;
        // Once shown, the apology stays a moment, so that it does not flash.
        co_await Delay(DelayToDisplayTheMessage);
        // Nothing completes this source, so the wait ends only by cancellation, which the catch
        // below takes.
        const TaskCompletionSource<> end;
        end.CancelOn(ended);
        co_await end.GetTask();
    } catch (const OperationCanceledException&) {
    }
    // The layer goes only after the apology's minimum time: a block released at 2.1 s, with the
    // apology up since 2 s, ends at about 3 s.
    blockerCount_.Set(blockerCount_.Get() - 1);
    Log::LogTrace("hiding input blocker for page '{}' (new counter: {})", Id(), blockerCount_.Get());
    // A block cancelled before its apology never raised this count, so lowering it would hide the
    // apology of another block.
    if (isMessageShown)
        messageCount_.Set(messageCount_.Get() - 1);
}

} // namespace Korvid
