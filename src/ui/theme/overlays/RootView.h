#pragma once

#include "framework/tasks/AsyncEvent.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

/// The view that fills the window, before whose appearance nothing is shown above it. Belongs to the UI thread.
class RootView : public LifetimeBound {
public:
    ~RootView();

    void Register(QQuickItem& view);
    /// Makes overlays wait for the next registration.
    void Reset();
    Task<QQuickItem*> AppearedAsync();

private:
    QPointer<QQuickItem> view_;
    AsyncEvent appeared_;
    QMetaObject::Connection showing_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
