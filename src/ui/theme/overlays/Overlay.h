#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "ui/theme/hosting/ViewHost.h"

namespace Korvid {

class OverlayView;

/// One modal page or popup on the screen. It fills the window, and holds the keyboard focus until it gives it back.
/// While it is shown, unless its view lets input through, what lies beneath it, the root view and the overlays below,
/// gets no press, hover or wheel: the window passes them by. Belongs to the UI thread.
class Overlay : public ViewHost, public LifetimeBound {
public:
    /// Popups lie above all modal pages; within a layer, the later overlay lies above the earlier.
    enum class Layer { ModalPages = 1, Popups };

    /// The window of `root` owns the overlay. Throws InvalidOperationException unless the view-model has a view whose
    /// root is an OverlayView.
    static Overlay& Create(QQuickItem& root, Layer layer, QObject& viewModel);

    Task<> EnterAsync(bool animate);
    /// Ends by destroying the overlay and its views. A click on it meanwhile reaches what it uncovers once it has gone.
    Task<> LeaveAsync(bool animate);
    void BringToFront();

    ~Overlay() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Overlay(QQuickItem& root, Layer layer);

    OverlayView& Content() const;
    bool HasFocus() const;
    QList<Overlay*> Others() const;
    /// The topmost overlay below this one that stays, else the root view.
    QQuickItem* Underneath() const;
    void TakeFocus();
    void ReturnFocus();
    bool WrapFocus(bool forward);

    const QPointer<QQuickItem> root_;
    QPointer<QQuickItem> previousFocus_;
};

} // namespace Korvid
