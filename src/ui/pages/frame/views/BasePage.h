#pragma once

#include "framework/events/Subscription.h"
#include "framework/observables/ViewProperty.h"
#include "framework/observables/ViewSlot.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "navigation/views/IPageElements.h"
#include "ui/pages/frame/PageLayout.h"
#include "ui/pages/frame/views/BasePageAttached.h"
#include "ui/pages/frame/views/HeaderCollapseController.h"
#include "ui/pages/frame/views/PageTabLists.h"
#include "ui/pages/frame/views/PageTabView.h"
#include "ui/pages/frame/views/TargetElementScroll.h"
#include "ui/theme/layouts/ChildLayout.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QEasingCurve>
#include <QPointer>
#include <QQmlComponent>

namespace Korvid {

class PageTabView;

/// The view of every kind of script page, laid out by itself: one list per tab in its tab view, the header in a
/// shadow frame that shrinks while the current list scrolls and snaps when a gesture ends, the footer over all of it,
/// and the layer that blocks input. Its markup gives it these parts; it places them, and its tab lists keep one list
/// for each tab of `listsSource`. Belongs to the UI thread.
///
/// A header view says how far it may collapse by a `collapsedHeight` property; without one it keeps its height. When
/// the page has header colours of its own, it gives the header view their mix as its `headerBackgroundColor`.
class BasePage : public ChildLayout,
                 public IPageElements,
                 public IPageScrollTo,
                 public IPageScrollTheElement,
                 public Quillmark::LifetimeBound {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(Korvid::BasePageAttached)
    /// The page's view-model, which the tab lists bind to.
    Q_PROPERTY(QObject* pageViewModel MEMBER pageViewModel_ NOTIFY pageViewModelChanged)
    /// The tabs' view-models.
    VIEW_WRITABLE_PROPERTY(QAbstractItemModel*, listsSource, ListsSource, SetListsSource, NOTIFY listsSourceChanged)
    VIEW_WRITABLE_PROPERTY(Korvid::PageTabView*, tabView, TabView, SetTabView, NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* shadow MEMBER shadow_ NOTIFY partsChanged)
    /// Shows the header view; its implicit height is the header's.
    Q_PROPERTY(QQuickItem* header MEMBER header_ NOTIFY partsChanged)
    /// Shows the footer view, over the whole page; the footer places its content itself.
    Q_PROPERTY(QQuickItem* footer MEMBER footer_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* inputBlocker MEMBER inputBlocker_ NOTIFY partsChanged)
    /// The list of an ordinary tab, with `pageViewModel` and `tabViewModel`: a "ScrollView" around a "ListView".
    Q_PROPERTY(QQmlComponent* listTemplate MEMBER listTemplate_ NOTIFY partsChanged)
    /// The content of a tab that is one view of its own, with `tabViewModel`, in a "ContentContainer".
    Q_PROPERTY(QQmlComponent* customContentTemplate MEMBER customContentTemplate_ NOTIFY partsChanged)
    /// What the tab lists take from the page's view-model.
    Q_PROPERTY(Korvid::PageLayout pageLayout MEMBER pageLayout_ NOTIFY listSettingsChanged)
    Q_PROPERTY(bool isUpdatingLayoutData MEMBER isUpdatingLayoutData_ NOTIFY listSettingsChanged)
    Q_PROPERTY(int elementContainerKind MEMBER elementContainerKind_ NOTIFY listSettingsChanged)
    /// The element to bring into view once, when the page is first shown.
    VIEW_WRITABLE_PROPERTY(QString, targetElementId, TargetElementId, SetTargetElementId, NOTIFY targetElementIdChanged)
    Q_PROPERTY(QColor expandedHeaderBackgroundColor MEMBER expandedHeaderBackgroundColor_ NOTIFY headerLookChanged)
    Q_PROPERTY(QColor collapsedHeaderBackgroundColor MEMBER collapsedHeaderBackgroundColor_ NOTIFY headerLookChanged)
    Q_PROPERTY(qreal expandedHeaderElevation MEMBER expandedHeaderElevation_ NOTIFY headerLookChanged)
    Q_PROPERTY(qreal collapsedHeaderElevation MEMBER collapsedHeaderElevation_ NOTIFY headerLookChanged)
    /// How colour and elevation go from the collapsed to the expanded ones as the header grows; linear by default.
    Q_PROPERTY(QEasingCurve headerBackgroundEasing MEMBER headerBackgroundEasing_ NOTIFY headerLookChanged)
    Q_PROPERTY(QEasingCurve elevationEasing MEMBER elevationEasing_ NOTIFY headerLookChanged)
    /// Between the two colours and elevations, as far as the header has collapsed.
    VIEW_PROPERTY(QColor, headerBackgroundColor, HeaderBackgroundColor, NOTIFY headerBackgroundColorChanged)
    VIEW_PROPERTY(qreal, shadowElevation, ShadowElevation, NOTIFY shadowElevationChanged)
    VIEW_WRITABLE_PROPERTY(bool, expandOnRelativeScroll, ExpandOnRelativeScroll, SetExpandOnRelativeScroll,
                           NOTIFY headerLookChanged)
    /// For the menus that open over the page, in its own coordinates.
    VIEW_PROPERTY(QRectF, headerBounds, HeaderBounds, NOTIFY layoutInfoChanged)
    VIEW_PROPERTY(QRectF, footerBounds, FooterBounds, NOTIFY layoutInfoChanged)
    VIEW_PROPERTY(QRectF, bodyBounds, BodyBounds, NOTIFY layoutInfoChanged)

public:
    explicit BasePage(QQuickItem* parent = nullptr);
    ~BasePage() override;

    static BasePageAttached* qmlAttachedProperties(QObject* object);

    QAbstractItemModel* ListsSource() const { return listsSource_; }
    void SetListsSource(QAbstractItemModel* source);
    PageTabView* TabView() const;
    void SetTabView(PageTabView* tabView);
    QString TargetElementId() const { return target_.Id(); }
    void SetTargetElementId(const QString& id);
    QColor HeaderBackgroundColor() const { return headerBackgroundColor_; }
    qreal ShadowElevation() const { return shadowElevation_; }
    bool ExpandOnRelativeScroll() const { return headerCollapse_.ExpandOnRelativeScroll; }
    void SetExpandOnRelativeScroll(bool expand);
    QRectF HeaderBounds() const { return headerBounds_; }
    QRectF FooterBounds() const;
    QRectF BodyBounds() const;

    /// The lists in tab order, and the one that is shown.
    const QList<std::shared_ptr<IListControllerBase>>& ListControllers() const { return tabLists_.Lists(); }
    std::shared_ptr<IListControllerBase> CurrentListView() const { return tabLists_.Current(); }
    const HeaderCollapseController& HeaderCollapse() const { return headerCollapse_; }

    /// Scrolls the current list to `y`, or lets the header follow where the list is there already; NaN does nothing.
    Task<> ScrollToAsync(bool animated, qreal y);
    /// Gives the selected tab its first budget again, or `count`.
    void ResetToInitial(std::optional<int> count = std::nullopt) { tabLists_.Loading().ResetToInitial(count); }
    /// Closing for good disposes the edits that the page shows and releases the lists; being covered keeps both.
    Task<> NotifyGetHiddenAsync(bool isClose);

    // On the list of the view-model's current tab; nothing when that tab has none.
    Task<> ScrollToElementByIdAsync(QString id) override;
    Task<> ScrollTheElementByIdAsync(QString id, QString scrollToChildId) override;
    Task<std::optional<EditInfo>> GetElementInfoByIdAsync(QString id, QString subId) override;

Q_SIGNALS:
    void pageViewModelChanged();
    void listsSourceChanged();
    void partsChanged();
    void targetElementIdChanged();
    void listSettingsChanged();
    void headerLookChanged();
    void headerBackgroundColorChanged();
    void shadowElevationChanged();
    void layoutInfoChanged();

protected:
    void componentComplete() override;
    void LayOut() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    VIEW_SLOT(RequestLayout, (), polish())
    void MeasureHeader();
    void FollowFooter();
    void SetHeaderSpacings(qreal spacerHeight, qreal collapsedHeight);
    void SetSpacerHeight(IListControllerBase& list, qreal spacerHeight);
    qreal FooterHeight() const;
    void UpdateHeaderSize(qreal expandedPercentage, qreal heightDelta);
    void UpdateHeaderBackgroundColor(qreal expandedPercentage);
    void SetShadowElevation(qreal expandedPercentage);
    void ScrollViewScrolled(qreal y);
    Task<> NotifyScrollingEndedAsync();

    void RebuildTabs();
    std::shared_ptr<IListControllerBase> CreateListController(std::shared_ptr<Quillmark::ObservableObject> tab,
                                                              int index);
    /// The list of a tab whose own list cannot be made.
    std::shared_ptr<IListControllerBase> CreateEmptyList(std::shared_ptr<Quillmark::ObservableObject> tab, int index);
    void OnListAdded(IListControllerBase& list, Quillmark::Subscriptions& subscriptions);
    void OnListShown(IListControllerBase& list);
    std::shared_ptr<IListControllerBase> ListOfCurrentTab() const;

    QObject* pageViewModel_ = nullptr;
    QPointer<QAbstractItemModel> listsSource_;
    QPointer<QQuickItem> shadow_, header_, footer_, inputBlocker_;
    QPointer<QQmlComponent> listTemplate_, customContentTemplate_;
    Korvid::PageLayout pageLayout_ = Korvid::PageLayout::Stretched;
    bool isUpdatingLayoutData_ = false;
    int elementContainerKind_ = 1;
    QColor expandedHeaderBackgroundColor_, collapsedHeaderBackgroundColor_, headerBackgroundColor_;
    qreal expandedHeaderElevation_ = 0, collapsedHeaderElevation_ = 0, shadowElevation_ = 0;
    QEasingCurve headerBackgroundEasing_, elevationEasing_;

    HeaderCollapseController headerCollapse_;
    std::optional<std::pair<qreal, qreal>> headerSize_;
    QRectF headerBounds_;
    QRectF laidOutPage_;
    qreal headerSpacerHeight_ = 0;
    qreal footerHeight_ = 0;
    bool isAutoScrolling_ = false;
    bool isClosed_ = false;
    // Last, so that the lists go first: their views bind to the page.
    TargetElementScroll target_;
    PageTabLists tabLists_;
};

} // namespace Korvid
