#pragma once

#include "ui/shell/spine/RootFrameBase.h"

namespace Korvid {

/// The root frame of phones: the menu as a bar below the pages. Its view is RootFrameMobileView. Belongs to the UI
/// thread.
class RootFrameMobile : public RootFrameBase, public IMainViewMobile {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};

} // namespace Korvid
