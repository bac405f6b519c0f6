/*
 * Holds back whoever awaits the root view until its window is visible.
 */
#include "ui/theme/overlays/RootView.h"

#include <QQuickWindow>

namespace Korvid {

RootView::~RootView() {
    QObject::disconnect(showing_);
}

void RootView::Register(QQuickItem& view) {
    thread_.Check();
    Reset();
    view_ = &view;
    if (view.window()->isVisible())
        appeared_.Set();
    else
        showing_ = QObject::connect(view.window(), &QWindow::visibleChanged, &view, [this] { appeared_.Set(); });
}

void RootView::Reset() {
    thread_.Check();
    QObject::disconnect(showing_);
    appeared_.Reset();
}

Task<QQuickItem*> RootView::AppearedAsync() {
    thread_.Check();
    // No view is registered or it was destroyed; the event may still be set from the old one.
    if (!view_)
        Reset();
    co_await appeared_.WaitAsync();
    co_return view_.data();
}

} // namespace Korvid
