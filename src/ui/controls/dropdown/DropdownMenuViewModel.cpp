#include "ui/controls/dropdown/DropdownMenuViewModel.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <QAccessible>

namespace Korvid {
namespace {

/// The name of the control that a list drops from: the anchor's own, else that of the first named control in it, as
/// an edit's frame holds its input.
QString NameOfOpener(QQuickItem* anchor) {
    std::vector<QQuickItem*> pending{anchor};
    for (std::size_t next = 0; next < pending.size(); ++next) {
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(pending[next]);
        if (const QString name = accessible ? accessible->text(QAccessible::Name) : QString(); !name.isEmpty())
            return name;
        const QList<QQuickItem*> children = pending[next]->childItems();
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return Texts::General(u"Accessible_Menu"_s);
}

} // namespace

REGISTER_VIEW(DropdownMenuViewModel, "Tambrel.Controls", "DropdownMenuView");

DropdownMenuViewModel::DropdownMenuViewModel(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                                             DropdownClosingCallback closingCallback)
    : anchor_(anchor),
      closingCallback_(std::move(closingCallback)),
      navigationStarted_(Service::Navigation->NavigationStarted.Subscribe([this] { Detach(CloseAsync()); })) {
    SetContent(std::move(content));
    accessibleName_ = anchor ? NameOfOpener(anchor) : Texts::General(u"Accessible_Menu"_s);
}

Task<> DropdownMenuViewModel::ShowAsync() {
    return Service::Navigation->ShowOverlayAsync(Shared(this));
}

Task<> DropdownMenuViewModel::CloseAsync() {
    if (std::exchange(isClosed_, true))
        co_return;
    const auto self = Shared(this); // The navigation may be the last owner.
    navigationStarted_ = {};
    closingCallback_ = nullptr; // It often holds this menu.
    RequestClose.Raise();
    Closed.Raise();
}

void DropdownMenuViewModel::OnTransparentAreaClickedImpl(QPointF point) {
    if (const auto callback = closingCallback_)
        RunForView("OnTransparentAreaClicked", [&] { callback(point); });
}

} // namespace Korvid
