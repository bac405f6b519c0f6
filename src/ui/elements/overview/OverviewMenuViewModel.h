#pragma once

#include "ui/elements/overview/OverviewViewModelBase.h"
#include "ui/menus/provider/PopupMenuElement.h"

namespace Korvid {

/// An overview inside a menu: its texts, remarks and full contact, without tags, rows, footer or more button. The
/// menu's "Open" button follows the element's link or runs its action. Belongs to the UI thread.
class OverviewMenuViewModel : public OverviewViewModelBase, public IPopupMenuElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    OverviewMenuViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<OverviewElementModel> model);

    MenuAction ActionButtonTask() const override;

protected:
    bool IsCardForm() const override { return false; }
};

} // namespace Korvid
