#pragma once

#include "ui/shell/spine/RootFrameBase.h"

namespace Korvid {

/// The root frame of desktops and of screens wider than 600: the menu as a column beside the pages. Its view is
/// RootFrameLargeView. Belongs to the UI thread.
class RootFrameLarge : public RootFrameBase, public IMainViewLarge {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};

} // namespace Korvid
