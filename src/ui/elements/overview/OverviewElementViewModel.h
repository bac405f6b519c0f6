#pragma once

#include "ui/elements/overview/OverviewViewModelBase.h"
#include "ui/menus/provider/PopupMenuElement.h"

namespace Korvid {

/// An overview as a card on a page. Its more button opens the script's menu with the overview in full above it, where
/// the screen shows an element with a menu. Belongs to the UI thread.
class OverviewElementViewModel : public OverviewViewModelBase, public IPopupMenuElementProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    OverviewElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<OverviewElementModel> model);

    /// A new OverviewMenuViewModel at each call.
    std::shared_ptr<ObservableObject> ElementViewModelForPopupMenu() override;

protected:
    bool IsCardForm() const override { return true; }
    Task<> OpenMenuAsync(QQuickItem* anchor) override;
};

} // namespace Korvid
