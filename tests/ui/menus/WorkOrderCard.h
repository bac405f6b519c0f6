#pragma once

#include "ui/menus/provider/PopupMenuElement.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/samples/NoteViewModel.h"

namespace Korvid {

/// An element that a bottom sheet shows above its entries, with an action of its own.
class WorkOrderCard : public NoteViewModel, public IPopupMenuElement {
    Q_OBJECT

public:
    explicit WorkOrderCard(MenuAction action)
        : NoteViewModel("card", "Pump P-12 at the north gate"), action_(std::move(action)) {}

    MenuAction ActionButtonTask() const override { return action_; }

private:
    MenuAction action_;
};

} // namespace Korvid
