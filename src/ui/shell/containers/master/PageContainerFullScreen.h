#pragma once

#include "ui/shell/containers/stack/PageContainerBase.h"

namespace Korvid {

/// The stack of pages that cover the whole frame; each takes the container's whole area. Belongs to the UI thread.
class PageContainerFullScreen : public PageContainerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

protected:
    Task<> ResetCurrentMaximizedStateAsync() override { return {}; }
    void UpdateDynamicResource() override {}
};

} // namespace Korvid
