#pragma once

#include "ui/shell/spine/RootFrameBase.h"

namespace Korvid {

/// The root frame of phones: the menu as a bar below the pages. Its view is RootFrameMobileView. Belongs to the UI
/// thread.
class RootFrameMobile : public RootFrameBase, public IMainViewMobile {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// The footers of the pages beside the menu keep a line free above the menu bar.
    RootFrameMobile() { PageContainerMaster()->SetFooterMarginBottom(1); }
};

} // namespace Korvid
