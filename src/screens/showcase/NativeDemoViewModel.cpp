/*
 * Fills the showcase page with its samples and stops those that run by themselves. One
 * cancellation source hands its token to the snackbars and to each attachment handler, so a single
 * Cancel, from Disappearing or the destructor, reaches them all. The navigation items call back
 * into SetSelected, which moves the mark from one item to another.
 */
#include "screens/showcase/NativeDemoViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "screens/showcase/HandlerMock.h"
#include "ui/dialogs/bankcard/BankCardReaderProvider.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/menus/items/NavigationMenuItemModel.h"

namespace Korvid {
namespace {

std::shared_ptr<SingleTimeEditViewModel> TimeEditSample() {
    return Make<SingleTimeEditViewModel>(Make<VirtualCustomElementModel>(u"id1"_s), Make<SingleTimeEditModel>());
}

/// A card as an element shows an attachment inside itself: with a title even where there is no caption, and opening
/// the viewer where it is activated in a menu or element.
std::shared_ptr<AttachmentInfoElementViewModel> CardOf(const std::shared_ptr<AttachmentHandler>& record,
                                                       const QString& caption) {
    auto card = Make<AttachmentInfoElementModel>();
    card->SetAttachmentUid(record->Uid());
    card->SetAttachmentHandler(record);
    card->SetTitle(Make<TitleWithIconModel>(caption, QString()));
    return Make<AttachmentInfoElementViewModel>(Make<VirtualCustomElementModel>(u"attachmentInfo"_s, card), card, true);
}

} // namespace

// Members are initialised in the order of their declaration, not of this list: stop_ has to stay
// declared before snackbars_, which takes its token.
NativeDemoViewModel::NativeDemoViewModel()
    : sizes_(NativeDemoSamples::Sizes(*Service::DeviceConfiguration.Get())),
      colors_(NativeDemoSamples::Colors()),
      snackbars_(stop_.Token()),
      timeEdit_(TimeEditSample()),
      navigationItems_(NativeDemoSamples::NavigationItems([this](QString id) -> Task<> {
          SetSelected(id);
          return {};
      })),
      positiveButtons_(TextButtonSamples::Positive()),
      negativeButtons_(TextButtonSamples::Negative()) {
    const auto samples = NativeDemoSamples::Attachments();
    for (const NativeDemoSamples::AttachmentSample& sample : samples) {
        attachments_.push_back(std::make_unique<DemoAttachmentHandler>(
            sample.Transfer, sample.HasOwner ? std::make_shared<HandlerMock>() : nullptr, stop_.Token()));
        // The handler just added has the index size() - 1, so the third sample fills
        // attachmentCards_[2]. With more samples than AttachmentCount, at() throws.
        attachmentCards_.at(attachments_.size() - 1) = CardOf(attachments_.back()->Record(), sample.Caption);
    }
}

NativeDemoViewModel::~NativeDemoViewModel() {
    // Covers a view-model that goes away without Disappearing, and runs while the members that
    // were given the token still exist.
    stop_.Cancel();
}

void NativeDemoViewModel::Disappearing() {
    stop_.Cancel();
}

void NativeDemoViewModel::SetSelected(const QString& id) {
    const auto chosen = std::ranges::find_if(navigationItems_, [&](const auto& item) { return item->Id() == id; });
    if (chosen == navigationItems_.end())
        throw InvalidOperationException(u"No navigation item has the id '%1'."_s.arg(id));
    (*chosen)->SetIsSelected(true);
    // Items are compared by pointer, so of two items with the same id only the first stays marked.
    for (const auto& item : navigationItems_) {
        if (item != *chosen)
            item->SetIsSelected(false);
    }
}

Task<> NativeDemoViewModel::ReadBankCardAsync() {
    // Keeps the view-model alive until the dialog has ended, even if the page lets go of it
    // meanwhile.
    const auto self = Shared(this);
    // The card's information is not shown: the sample is the dialog.
    (void)co_await Service::ComponentProvider->ResolveInstance<BankCardReaderProvider>()->ReadCardInfoAsync();
}

} // namespace Korvid
