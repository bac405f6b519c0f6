#pragma once

#include "ui/pages/footers/primary/PrimaryActionFooterViewModel.h"
#include "ui/pages/footers/simple/SimpleFooterModel.h"

namespace Korvid {

/// The view-model of a simple footer: its primary action as a text button. Belongs to the UI thread.
class SimpleFooterViewModel : public PrimaryActionFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using PrimaryActionFooterViewModel::PrimaryActionFooterViewModel;
};

} // namespace Korvid
