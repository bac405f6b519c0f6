#pragma once

#include "framework/collections/ListProperties.h"
#include "framework/commands/Commands.h"
#include "screens/showcase/DemoAttachmentHandler.h"
#include "screens/showcase/DemoSnackbars.h"
#include "screens/showcase/INativeDemoViewModel.h"
#include "screens/showcase/NativeDemoSamples.h"
#include "screens/showcase/ShowcaseRows.h"
#include "screens/showcase/TextButtonSamples.h"
#include "ui/edits/time/SingleTimeEditViewModel.h"
#include "ui/elements/attachment_info/AttachmentInfoElementViewModel.h"

namespace Korvid {

class NavigationMenuItemModel;
class PopupMenuItemModelBase;

/// The samples of the showcase page, made once when it is created: font sizes, colours, snackbars, a time edit,
/// six attachment cards whose transfers play by themselves, text buttons, popup menus of four kinds and the reading of
/// a bank card. It reads the device through the service locator, and shows menus and finds the card reader there.
/// What keeps running (the snackbar timer, the transfers) ends with Disappearing or with the view-model. UI thread.
class NativeDemoViewModel : public ObservableObject, public INativeDemoViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_LIST(SizeAndText, SizesAndTexts, sizes_)
    DERIVED_LIST(ColorAndText, ColorsAndTexts, colors_)
    DERIVED_OBJECT(AttachmentInfoElementViewModel, AttachmentInfoElementViewModel0, attachmentCards_[0])
    DERIVED_OBJECT(AttachmentInfoElementViewModel, AttachmentInfoElementViewModel1, attachmentCards_[1])
    DERIVED_OBJECT(AttachmentInfoElementViewModel, AttachmentInfoElementViewModel2, attachmentCards_[2])
    DERIVED_OBJECT(AttachmentInfoElementViewModel, AttachmentInfoElementViewModel3, attachmentCards_[3])
    DERIVED_OBJECT(AttachmentInfoElementViewModel, AttachmentInfoElementViewModel4, attachmentCards_[4])
    DERIVED_OBJECT(AttachmentInfoElementViewModel, AttachmentInfoElementViewModel5, attachmentCards_[5])
    DERIVED_OBJECT(SnackbarViewModel, Snackbar1, snackbars_.Snackbar(1))
    DERIVED_OBJECT(SnackbarViewModel, Snackbar2, snackbars_.Snackbar(2))
    DERIVED_OBJECT(SnackbarViewModel, Snackbar3, snackbars_.Snackbar(3))
    DERIVED_OBJECT(SnackbarViewModel, Snackbar4, snackbars_.Snackbar(4))
    DERIVED_OBJECT(SnackbarViewModel, Snackbar5, snackbars_.Snackbar(5))
    DERIVED_OBJECT(SingleTimeEditViewModel, DateTimeEditViewModel1, timeEdit_)
    DERIVED_LIST(TextButtonGroup, PositiveButtonGroups, positiveButtons_)
    DERIVED_LIST(TextButtonGroup, NegativeButtonGroups, negativeButtons_)
    /// What every sample button runs: nothing.
    COMMAND(EmptyTestButton, DoNothing())
    /// Each opens its menu and ends at once, without waiting for the menu to close.
    COMMAND(PopupMenuCommand, ShowMenu(false))
    COMMAND(PopupMenuItemWithIconCommand, ShowMenu(true))
    COMMAND(PopupMenuWithAttachmentsCommand, ShowMenuWithElement())
    COMMAND(PopupMenuWithNavigationMenuItemsCommand, ShowNavigationMenu())
    /// Opens the bank-card dialog and forgets the card; a second tap while it is open does nothing.
    COMMAND(ReadBankCardCommand, ReadBankCardAsync())

public:
    static constexpr auto OptionNotAvailableKey = "NativeDemoViewModel_PopupMenuCommand_Option_Not_Available";

    NativeDemoViewModel();
    ~NativeDemoViewModel() override;

    void Disappearing() override;

    /// Marks the navigation item with `id` and no other. Throws InvalidOperationException, as for a search that finds
    /// nothing, for an id that none has, before anything changes.
    void SetSelected(const QString& id);

    const QList<std::shared_ptr<NavigationMenuItemModel>>& NavigationItems() const { return navigationItems_; }
    const std::vector<std::unique_ptr<DemoAttachmentHandler>>& Attachments() const { return attachments_; }
    /// The entries of the two plain menus, as each opening builds them anew.
    static QList<std::shared_ptr<PopupMenuItemModelBase>> MenuItems(bool withIcons);
    /// The entries of the menu that shows an element.
    static QList<std::shared_ptr<PopupMenuItemModelBase>> MenuItemsWithElement();

private:
    void DoNothing() {}
    void ShowMenu(bool withIcons);
    void ShowMenuWithElement();
    void ShowNavigationMenu();
    Task<> ReadBankCardAsync();

    /// Cancelled by Disappearing.
    const CancellationSource stop_;
    const ObjectList<SizeAndText> sizes_;
    const ObjectList<ColorAndText> colors_;
    const DemoSnackbars snackbars_;
    const std::shared_ptr<SingleTimeEditViewModel> timeEdit_;
    std::vector<std::unique_ptr<DemoAttachmentHandler>> attachments_;
    /// The cards of `attachments_`, in their order.
    std::array<std::shared_ptr<AttachmentInfoElementViewModel>, NativeDemoSamples::AttachmentCount> attachmentCards_;
    const QList<std::shared_ptr<NavigationMenuItemModel>> navigationItems_;
    const ObjectList<TextButtonGroup> positiveButtons_;
    const ObjectList<TextButtonGroup> negativeButtons_;
};

} // namespace Korvid
