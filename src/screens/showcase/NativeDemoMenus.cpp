#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "screens/showcase/DemoElementMocks.h"
#include "screens/showcase/NativeDemoViewModel.h"
#include "ui/elements/overview/OverviewMenuViewModel.h"
#include "ui/menus/items/NativePopupMenuItemModel.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/theme/icons/Icon.h"

// The popup menus of the showcase: each opening builds its entries anew, but for the navigation menu, whose five
// entries keep their mark while the view-model lives.

namespace Korvid {
namespace {

/// All entries of the samples share one id.
const QString EntryId = u"545sa"_s;

std::function<Task<>()> NoOp() {
    return [] { return Task<>(); };
}

std::shared_ptr<PopupMenuItemModelBase> Entry(QString caption, QString icon, ColorStyle color) {
    return Make<NativePopupMenuItemModel>(NativePopupItem{.Id = EntryId,
                                                          .Caption = std::move(caption),
                                                          .IconName = std::move(icon),
                                                          .ActionAsync = NoOp(),
                                                          .Color = color,
                                                          .ActionType = ActionType::Action});
}

std::shared_ptr<PopupMenuItemModelBase> DisabledEntry(QString icon) {
    return Make<NativePopupMenuItemModel>(NativePopupItem{
        .Id = EntryId,
        .Caption = u"Disabled"_s,
        .DisabledMessage = Texts::General(QString::fromLatin1(NativeDemoViewModel::OptionNotAvailableKey)),
        .IconName = std::move(icon),
        .IsDisabled = true});
}

} // namespace

QList<std::shared_ptr<PopupMenuItemModelBase>> NativeDemoViewModel::MenuItems(bool withIcons) {
    return {
        Entry(u"First"_s, withIcons ? QString(Icon::Gear) : QString(), ColorStyle::Positive),
        Entry(u"Second"_s, withIcons ? QString(Icon::Attention) : QString(), ColorStyle::Primary),
        DisabledEntry(withIcons ? QString(Icon::Attention) : QString()),
    };
}

QList<std::shared_ptr<PopupMenuItemModelBase>> NativeDemoViewModel::MenuItemsWithElement() {
    return {
        Entry(u"First"_s, Icon::Gear, ColorStyle::Positive),
        Entry(u"Second"_s, Icon::Services, ColorStyle::Primary),
        Entry(u"Third"_s, Icon::Agenda, ColorStyle::Primary),
    };
}

// The menu's task is not awaited: the command ends once the menu is asked for, and the menu provider drops a request
// that comes while a menu is open. A missing view service fails the command.

void NativeDemoViewModel::ShowMenu(bool withIcons) {
    Detach(Service::ViewServices->DisplayPopupMenuAsync(MenuItems(withIcons), nullptr, {}));
}

void NativeDemoViewModel::ShowMenuWithElement() {
    auto items = MenuItemsWithElement();
    const auto overview = Make<OverviewElementModelMock>();
    const auto element = Make<OverviewMenuViewModel>(std::make_shared<CustomElementModelMock>(overview), overview);
    Detach(Service::ViewServices->DisplayPopupMenuWithElementUiAsync(std::move(items), element, nullptr, {}));
}

void NativeDemoViewModel::ShowNavigationMenu() {
    Detach(Service::ViewServices->DisplayPopupMenuAsync(
        QList<std::shared_ptr<PopupMenuItemModelBase>>(navigationItems_.begin(), navigationItems_.end()), nullptr, {}));
}

} // namespace Korvid
