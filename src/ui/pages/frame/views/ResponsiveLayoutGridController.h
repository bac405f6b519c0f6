#pragma once

#include "framework/observables/ViewSlot.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "ui/pages/frame/views/ListControllerBase.h"

namespace Korvid {

/// The list of an ordinary tab: its entries in a responsive grid inside a scroll view, which its view names
/// "ListView" and "ScrollView". Programmatic scrolls run one after another. Belongs to the UI thread.
class ResponsiveLayoutGridController final : public QObject,
                                             public ListControllerBase,
                                             public IScrollableListController {
    Q_OBJECT

public:
    ResponsiveLayoutGridController(std::shared_ptr<Quillmark::ObservableObject> tab, int tabIndex, QQuickItem* view);
    ~ResponsiveLayoutGridController() override;

    QQuickItem* ScrollView() const { return scrollView_; }
    QQuickItem* Grid() const { return grid_; }

    qreal VisibleHeight() const override;
    qreal ContentHeight() const override;
    void NotifyRemove() override;
    void SetMinimumHeight(qreal) override {}
    /// The header's and the footer's room, and the list's own margins of 16 above and 32 below.
    void SetSpacerHeight(qreal top, qreal bottom) override;

    void NotifySelected() override;
    qreal ScrollPosition() const override { return scrollPosition_; }
    /// Moves a list that is not selected with the header: each move waits for the one before it.
    void ScrollWithDelta(qreal delta) override;
    void NotifyScrolled(qreal position) override {
        thread_.Check();
        scrollPosition_ = position;
    }
    void ScrollToElementAsync(QQuickItem* element, ScrollToPosition position, bool animated) override;
    Task<> ScrollToPositionAsync(qreal position, bool animated) override;

    Task<> ScrollToElementByIdAsync(QString id) override;
    Task<> ScrollTheElementByIdAsync(QString id, QString scrollToChild) override;

private:
    VIEW_SLOT(OnScrolled, (), OnScrolledImpl())
    VIEW_SLOT(OnScrollEnded, (), OnScrollEndedImpl())
    VIEW_SLOT(OnSizeChanged, (), OnSizeChangedImpl())
    VIEW_SLOT(OnItemAdded, (int index, QQuickItem* item), OnItemAddedImpl(index, item))
    VIEW_SLOT(OnScrollFinished, (), OnScrollFinishedImpl())
    void OnScrolledImpl();
    void OnScrollEndedImpl();
    void OnSizeChangedImpl();
    void OnItemAddedImpl(int index, QQuickItem* item);
    void OnScrollFinishedImpl();

private:
    struct ElementView {
        std::shared_ptr<Quillmark::ObservableObject> ViewModel;
        QQuickItem* View = nullptr;
        /// The view-model's id, as the log names it.
        QString Id;
    };

    /// The view-model of the element `id` that also `matches`, and its view once it is made (null when the element
    /// leaves the tab or the list goes first). Throws `InvalidOperationException` when no view-model matches.
    Task<ElementView> FindElementViewAsync(QString id, std::function<bool(const Quillmark::ObservableObject&)> matches);
    /// The view of `viewModel` among the grid's children, once the grid's repeater has made it; null when the element
    /// leaves the tab first, or the list goes.
    Task<QQuickItem*> LoadViewAsync(std::shared_ptr<Quillmark::ObservableObject> viewModel);
    Task<> ScrollAfterAsync(Task<> previous, std::function<Task<>()> scroll);
    /// Both end when the scroll view reports that the scroll is over, also when another cut it short.
    Task<> RequestScrollAsync(qreal y, bool animated);
    Task<> RequestScrollAsync(QQuickItem* element, ScrollToPosition position, bool animated);
    Task<> AwaitScrollAsync(bool requested);
    void QueueScrollToPosition();

    QPointer<QQuickItem> scrollView_;
    QPointer<QQuickItem> grid_;
    Task<> lastScrollToTask_;
    QList<Quillmark::TaskCompletionSource<>> pendingScrolls_;
    QList<Quillmark::TaskCompletionSource<QQuickItem*>> viewWaits_;
    qreal scrollPosition_ = 0;
    /// Since the list was last selected, the header has moved it.
    bool hasFollowedHeader_ = false;
};

} // namespace Korvid
