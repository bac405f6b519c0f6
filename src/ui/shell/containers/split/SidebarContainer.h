#pragma once

#include "ui/shell/containers/stack/ShellPage.h"

namespace Korvid {

/// The root view of a main-menu entry as the bottom of a split-view container: it is told what its root view would
/// be, shares its context, and draws a line at its right edge while pages stand beside it. Belongs to the UI thread.
class SidebarContainer : public ShellPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(bool, IsSeparatorLineVisible, true)

public:
    explicit SidebarContainer(const ShellPage& rootView);
};

} // namespace Korvid
