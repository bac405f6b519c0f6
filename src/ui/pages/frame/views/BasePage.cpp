/*
 * Turns property changes, size changes and scroll events into the geometry of a page and the
 * positions of its lists. Changes to a part end in a polish, after which LayOut measures the
 * header, places the parts and then reads the footer. A list's scroll events go through
 * ScrollViewScrolled to headerCollapse_, which answers through the two callbacks given to it in
 * the constructor: one sets the spacers of the lists, the other moves colour, shadow and the
 * remaining lists. The last spacer height is kept, so that lists added later start with it. Tabs
 * are built only once the component is complete, and the lists go a turn after the first close.
 */
#include "ui/pages/frame/views/BasePage.h"

#include "foundation/colors/ColorSpaceHelper.h"
#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/footers/base/IVisibleHeightProvider.h"
#include "ui/pages/frame/views/CustomContentListController.h"
#include "ui/pages/frame/views/EditDisposal.h"
#include "ui/pages/frame/views/PageTabView.h"
#include "ui/pages/frame/views/ResponsiveLayoutGridController.h"
#include "ui/pages/frame/views/TabViewController.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"
#include "ui/theme/hosting/ViewHost.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QTimer>

#include <cmath>

namespace Korvid {

namespace {

/// The view that a host shows, or the item itself.
QQuickItem* ViewIn(QQuickItem* item) {
    // A null item comes back as null, since the cast of null fails, and a host without a view may
    // give null too; callers therefore check the result.
    const auto* host = qobject_cast<ViewHost*>(item);
    return host ? host->View() : item;
}

} // namespace

// Members are built in declaration order, target_ before tabLists_. That is why target_ takes a
// function that looks up the current list when asked, not the list itself.
BasePage::BasePage(QQuickItem* parent)
    : ChildLayout(parent),
      headerCollapse_([this](qreal spacer, qreal collapsed) { SetHeaderSpacings(spacer, collapsed); },
                      [this](qreal percentage, qreal delta) { UpdateHeaderSize(percentage, delta); }),
      target_([this] { return tabLists_.Current(); }),
      tabLists_([this](std::shared_ptr<ObservableObject> tab, int index) { return CreateListController(tab, index); },
                [this](std::shared_ptr<ObservableObject> tab, int index) { return CreateEmptyList(tab, index); },
                // What the selected tab does not need now runs after the present event.
                [this](std::function<void()> work) {
                    // With the page as context, work still queued when the page is destroyed is
                    // dropped instead of running on a dead object.
                    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
                },
                [this](IListControllerBase& list, Subscriptions& subscriptions) { OnListAdded(list, subscriptions); },
                [this](IListControllerBase& list) { OnListShown(list); }) {
    // The colours, elevations and easings are MEMBER properties without a setter, so this
    // connection is what applies a new value while the header stands still.
    connect(this, &BasePage::headerLookChanged, this, [this] {
        SetShadowElevation(headerCollapse_.ExpandedPercentage());
        if (CurrentListView())
            UpdateHeaderBackgroundColor(headerCollapse_.ExpandedPercentage());
    });
    // Several parts set in a row cost one layout, because polish only marks the item until the
    // next frame is prepared.
    connect(this, &BasePage::partsChanged, this, &QQuickItem::polish);
}

BasePage::~BasePage() = default;

BasePageAttached* BasePage::qmlAttachedProperties(QObject* object) {
    return new BasePageAttached(object);
}

// The page keeps no tab view of its own: it is read back from the controller, and is null without
// a controller or when that controller's view is of another type.
PageTabView* BasePage::TabView() const {
    const ITabController* controller = tabLists_.TabController();
    return controller ? qobject_cast<PageTabView*>(controller->TabView()) : nullptr;
}

void BasePage::SetTabView(PageTabView* tabView) {
    thread_.Check();
    if (tabView == TabView())
        return;
    // The controller is replaced before the tabs are rebuilt, so that the rebuild already works
    // with the new tab view.
    tabLists_.SetTabController(tabView ? std::make_unique<TabViewController>(*tabView) : nullptr);
    Q_EMIT partsChanged();
    RebuildTabs();
}

void BasePage::SetTargetElementId(const QString& id) {
    thread_.Check();
    if (id == target_.Id())
        return;
    target_.SetId(id);
    Q_EMIT targetElementIdChanged();
}

void BasePage::SetExpandOnRelativeScroll(bool expand) {
    thread_.Check();
    if (expand == headerCollapse_.ExpandOnRelativeScroll)
        return;
    headerCollapse_.ExpandOnRelativeScroll = expand;
    Q_EMIT headerLookChanged();
}

void BasePage::componentComplete() {
    // The base call comes first, because the item counts as complete only after it, and
    // RebuildTabs passes no source before that. Markup may set the source ahead of the templates;
    // the first real build thus waits until both are there.
    ChildLayout::componentComplete();
    RebuildTabs();
}

// Layout

void BasePage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ChildLayout::geometryChange(newGeometry, oldGeometry);
    // A page that only moved keeps its spacers.
    if (newGeometry.size() == oldGeometry.size())
        return;
    // The footer may have moved with the size: every list keeps clear of it.
    QTimer::singleShot(0, this, [this] {
        // Runs on a later turn of the event loop, when the footer can be measured at its new
        // place. SetSpacerHeight reads the footer afresh, so only the header's height has to be
        // passed.
        for (const auto& list : ListControllers())
            SetSpacerHeight(*list, headerSpacerHeight_);
    });
}

void BasePage::LayOut() {
    if (width() <= 0 || height() <= 0)
        return;
    // Must precede the placing below, which takes the header's current height from
    // headerCollapse_.
    MeasureHeader();
    const QRectF page(0, 0, width(), height());
    if (TabView())
        Place(*TabView(), page);
    const QRectF header(0, 0, width(), headerCollapse_.HeaderCurrentHeight());
    if (shadow_)
        Place(*shadow_, header);
    if (footer_)
        Place(*footer_, page);
    if (inputBlocker_)
        Place(*inputBlocker_, page);
    // Lets a list with little content scroll far enough to collapse the header. On a page 800 high
    // with an expand delta of 120 the minimum is 920, which leaves 120 to scroll.
    for (const auto& list : ListControllers())
        list->SetMinimumHeight(height() + headerCollapse_.HeaderExpandDelta());
    // Comes after the footer was placed, since its visible bounds are measured from where it now
    // lies.
    FollowFooter();
    // The footer and the tab view lie over the whole page: a new size moves them, also where the header stays.
    if (header != headerBounds_ || page != laidOutPage_) {
        // Both are stored before the signal, because a handler that reads BodyBounds gets a result
        // derived from headerBounds_.
        headerBounds_ = header;
        laidOutPage_ = page;
        Q_EMIT layoutInfoChanged();
    }
}

void BasePage::FollowFooter() {
    QQuickItem* view = ViewIn(footer_);
    if (!view)
        return;
    // The footer's strip and the edit toolbar change its height; the lists keep clear of whatever it covers.
    connect(view, &QQuickItem::implicitHeightChanged, this, &BasePage::RequestLayout, Qt::UniqueConnection);
    // A host can swap its view. The layout that follows runs this method again and connects to the
    // new view, while the unique connections keep repeated runs from adding duplicates.
    if (auto* host = qobject_cast<ViewHost*>(footer_.get()))
        connect(host, &ViewHost::viewChanged, this, &BasePage::RequestLayout, Qt::UniqueConnection);
    const qreal footerHeight = FooterHeight();
    if (footerHeight == footerHeight_)
        return;
    // Remembered only to detect a change, which also keeps a layout without one from touching the
    // lists or raising the signal.
    footerHeight_ = footerHeight;
    for (const auto& list : ListControllers())
        SetSpacerHeight(*list, headerSpacerHeight_);
    Q_EMIT layoutInfoChanged();
}

QRectF BasePage::FooterBounds() const {
    // The footer item spans the whole page, so its own size says nothing about what it covers; the
    // view reports that in scene coordinates. Without such a view, or outside a window, the bounds
    // are empty and the footer height is 0.
    const auto* provider = dynamic_cast<const IVisibleHeightProvider*>(ViewIn(footer_));
    if (!provider || !window())
        return {};
    return mapRectFromScene(provider->GetBounds());
}

QRectF BasePage::BodyBounds() const {
    const QRectF footer = FooterBounds();
    // On a page 800 high with a header ending at 120 and a footer starting at 740, the body is 620
    // high; with empty footer bounds it reaches the page's lower edge and is 680 high.
    const qreal bottom = footer.isEmpty() ? height() : footer.top();
    return QRectF(0, headerBounds_.bottom(), width(), bottom - headerBounds_.bottom());
}

qreal BasePage::FooterHeight() const {
    return FooterBounds().height();
}

// The header

void BasePage::MeasureHeader() {
    QQuickItem* view = ViewIn(header_);
    if (!header_ || !view)
        return;
    // The header is no child of the page, whose own changes alone would lay it out again.
    connect(header_, &QQuickItem::implicitHeightChanged, this, &BasePage::RequestLayout, Qt::UniqueConnection);
    if (auto* host = qobject_cast<ViewHost*>(header_.get()))
        connect(host, &ViewHost::viewChanged, this, &BasePage::RequestLayout, Qt::UniqueConnection);
    // The property is found by name, so a header view needs no special type. A view without it
    // yields an invalid property: no signal is connected and the minimum is 0.
    const QMetaObject& type = *view->metaObject();
    const QMetaProperty collapsed = type.property(type.indexOfProperty("collapsedHeight"));
    // A notify signal known only at run time needs a slot looked up by its signature. The compiler
    // does not check that text, so renaming RequestLayout means changing it here too.
    if (collapsed.hasNotifySignal())
        connect(view, collapsed.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("RequestLayout()")), Qt::UniqueConnection);
    const qreal requested = header_->implicitHeight();
    const qreal minimum = collapsed.isValid() ? collapsed.read(view).toReal() : 0;
    // Collapsing the header requests layouts itself, and each one comes through here. Without this
    // check every step would report the size again and start another scroll. The first measurement
    // passes, as an unset value equals no pair.
    if (headerSize_ == std::pair(requested, minimum))
        return;
    headerSize_ = {requested, minimum};
    const qreal position = headerCollapse_.NotifyHeaderSizeChanged(requested, minimum);
    // The position may be NaN, for which ScrollToAsync does nothing.
    Detach(ScrollToAsync(true, position));
}

void BasePage::SetHeaderSpacings(qreal spacerHeight, qreal) {
    // The tab view lies under the whole header; the spacers keep the lists' content below it.
    headerSpacerHeight_ = spacerHeight;
    for (const auto& list : ListControllers()) {
        SetSpacerHeight(*list, spacerHeight);
        list->SetMinimumHeight(height() + headerCollapse_.HeaderExpandDelta());
    }
}

void BasePage::SetSpacerHeight(IListControllerBase& list, qreal spacerHeight) {
    list.SetSpacerHeight(spacerHeight, FooterHeight());
}

void BasePage::UpdateHeaderSize(qreal expandedPercentage, qreal heightDelta) {
    UpdateHeaderBackgroundColor(expandedPercentage);
    SetShadowElevation(expandedPercentage);
    // The new height reaches the shadow frame and headerBounds_ in LayOut, not here.
    polish();
    // The other lists move with the header, so that their content stays where it was below it.
    for (const auto& list : ListControllers()) {
        // The current list is left alone: a further shift would add to the scrolling that the user
        // sees in it.
        if (list == CurrentListView())
            continue;
        if (auto* scrollable = dynamic_cast<IScrollableListController*>(list.get()))
            scrollable->ScrollWithDelta(heightDelta);
    }
}

void BasePage::UpdateHeaderBackgroundColor(qreal expandedPercentage) {
    // Without colours of its own the page leaves the header its own.
    if (!expandedHeaderBackgroundColor_.isValid() || !collapsedHeaderBackgroundColor_.isValid())
        return;
    const QColor color = ColorSpaceHelper::MixColors(collapsedHeaderBackgroundColor_, expandedHeaderBackgroundColor_,
                                                     headerBackgroundEasing_.valueForProgress(expandedPercentage));
    // Set even when the mix is unchanged, so that a replaced header view still receives it. The
    // lookup comes first because setProperty on an unknown name would add a dynamic property.
    if (QQuickItem* view = ViewIn(header_); view && view->metaObject()->indexOfProperty("headerBackgroundColor") >= 0)
        view->setProperty("headerBackgroundColor", color);
    if (color == headerBackgroundColor_)
        return;
    headerBackgroundColor_ = color;
    Q_EMIT headerBackgroundColorChanged();
}

void BasePage::SetShadowElevation(qreal expandedPercentage) {
    // Linear between the two ends after easing: with 8 collapsed, 0 expanded, a linear curve and a
    // percentage of 0.25, the result is 8 + (0 - 8) * 0.25 = 6.
    const qreal elevation = collapsedHeaderElevation_ + (expandedHeaderElevation_ - collapsedHeaderElevation_) *
                                                            elevationEasing_.valueForProgress(expandedPercentage);
    if (elevation == shadowElevation_)
        return;
    shadowElevation_ = elevation;
    Q_EMIT shadowElevationChanged();
}

void BasePage::ScrollViewScrolled(qreal y) {
    // Pulling a list past its top gives a negative offset, which counts as the top.
    const qreal position = std::max(y, 0.0);
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(CurrentListView().get()))
        scrollable->NotifyScrolled(position);
    headerCollapse_.NotifyScroll(false, position);
}

Task<> BasePage::NotifyScrollingEndedAsync() {
    // Started detached from a scroll event, so no caller could receive an exception; it is logged
    // here.
    try {
        co_await ScrollToAsync(true, headerCollapse_.NotifyScrollEnded());
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               "Scroll ending event occurred, but scroll end handling could not be performed. most "
                               "probably the page was closed in between");
    }
}

Task<> BasePage::ScrollToAsync(bool animated, qreal y) {
    thread_.Check();
    // The local pointer keeps the controller alive across the await, even if the tabs are rebuilt
    // meanwhile.
    const auto list = CurrentListView();
    auto* scrollable = dynamic_cast<IScrollableListController*>(list.get());
    if (!scrollable || std::isnan(y))
        co_return;
    // While this is set, the end of a scroll does not start another snap, which would otherwise
    // follow from the page's own scrolling.
    isAutoScrolling_ = true;
    try {
        // Within one unit of the target the list is not moved, so the header is told directly.
        // From 100, a target of 100.5 only informs the header, while 102 scrolls the list.
        if (std::abs(y - scrollable->ScrollPosition()) > 1)
            co_await scrollable->ScrollToPositionAsync(y, animated);
        else
            headerCollapse_.NotifyScroll(animated, y);
    } catch (...) {
        // Left set after a failure, the flag would keep later gestures from snapping the header.
        isAutoScrolling_ = false;
        throw;
    }
    isAutoScrolling_ = false;
}

// The tabs

void BasePage::SetListsSource(QAbstractItemModel* source) {
    thread_.Check();
    if (source == listsSource_)
        return;
    listsSource_ = source;
    Q_EMIT listsSourceChanged();
    RebuildTabs();
}

void BasePage::RebuildTabs() {
    // Before completion, and after the source was destroyed, the lists are rebuilt from null.
    tabLists_.Rebuild(isComponentComplete() ? listsSource_.get() : nullptr);
}

std::shared_ptr<IListControllerBase> BasePage::CreateListController(std::shared_ptr<ObservableObject> tab, int index) {
    // The kind of the tab decides the template, the initial properties and the controller
    // together; a new kind has to be handled in all three.
    const bool isCustom = dynamic_cast<const ICustomTabViewModel*>(tab.get()) != nullptr;
    QQmlComponent* component = isCustom ? customContentTemplate_ : listTemplate_;
    if (!component)
        throw InvalidOperationException(u"The page has no template for the list of a tab."_s);
    // Passed as initial properties, so that bindings in the template find the view-model when they
    // are first evaluated.
    QVariantMap properties{{u"tabViewModel"_s, QVariant::fromValue<QObject*>(tab.get())}};
    if (!isCustom)
        properties.insert(u"page"_s, QVariant::fromValue<QObject*>(this));
    QObject* created = component->createWithInitialProperties(properties, qmlContext(this));
    auto* view = qobject_cast<QQuickItem*>(created);
    if (!view) {
        // A root object that is no item has no other owner yet; where creation failed altogether,
        // the pointer is null and deleting it does nothing.
        delete created;
        throw InvalidOperationException(u"The list of a tab could not be created: "_s + component->errorString());
    }
    if (isCustom)
        return std::make_shared<CustomContentListController>(std::move(tab), index, view);
    return std::make_shared<ResponsiveLayoutGridController>(std::move(tab), index, view);
}

std::shared_ptr<IListControllerBase> BasePage::CreateEmptyList(std::shared_ptr<ObservableObject> tab, int index) {
    // Its content is a host that holds nothing.
    auto* view = new QQuickItem();
    auto* content = new QQuickItem(view);
    // The same name that the content of a custom tab carries, as this view is given to the same
    // kind of controller.
    content->setObjectName(u"ContentContainer"_s);
    return std::make_shared<CustomContentListController>(std::move(tab), index, view);
}

void BasePage::OnListAdded(IListControllerBase& list, Subscriptions& subscriptions) {
    // The header may have been measured before this list existed, so the list gets the current
    // spacers at once.
    SetSpacerHeight(list, headerSpacerHeight_);
    // The handler holds a plain reference to the list, so these subscriptions must end no later
    // than the list does.
    subscriptions +=
        list.OnChildAdded.Subscribe([this, &list](QQuickItem* view) { target_.NotifyChildAdded(list, view); });
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(&list)) {
        subscriptions += scrollable->Scrolled.Subscribe([this](qreal y) { ScrollViewScrolled(y); });
        subscriptions += scrollable->ScrollEnded.Subscribe([this] {
            if (!isAutoScrolling_)
                Detach(NotifyScrollingEndedAsync());
        });
    }
}

void BasePage::OnListShown(IListControllerBase& list) {
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(&list)) {
        // A half collapsed header opens again as the newly shown list goes back.
        Detach(ScrollToAsync(true, headerCollapse_.UpdateScrollPosition(scrollable->ScrollPosition())));
    }
    target_.NotifyListShown();
}

Task<> BasePage::NotifyGetHiddenAsync(bool isClose) {
    thread_.Check();
    // True for the first close only: a second one, or being covered, still informs the view-model
    // but neither disposes edits nor releases lists.
    const bool closing = isClose && !std::exchange(isClosed_, true);
    // The focused edit commits while the page's view-model still hears it.
    if (closing)
        EditDisposal::DisposeEditsBelow(*this);
    if (auto* events = dynamic_cast<IViewEvents*>(pageViewModel_))
        co_await events->NotifyGetHiddenAsync(isClose);
    // Released on a later turn, once the view-model has finished, so that the lists do not vanish
    // beneath code that is still running in them.
    if (closing)
        QTimer::singleShot(0, this, [this] { tabLists_.Release(); });
}

std::shared_ptr<IListControllerBase> BasePage::ListOfCurrentTab() const {
    // The tab that the view-model shows, which is the one that a caller checked before it asked: while a tab has no
    // list, the list that happens to be shown is another tab's.
    const QObject* tab = pageViewModel_ ? pageViewModel_->property("CurrentTab").value<QObject*>() : nullptr;
    if (!tab)
        return nullptr;
    for (const auto& list : ListControllers()) {
        if (list->TabViewModel().get() == tab)
            return list;
    }
    return nullptr;
}

Task<> BasePage::ScrollToElementByIdAsync(QString id) {
    thread_.Check();
    // No current tab, a tab without a list and a list that cannot scroll all give null here, and
    // the call completes without an effect. The pointer also holds the list during the await.
    const auto list = std::dynamic_pointer_cast<IScrollableListController>(ListOfCurrentTab());
    if (list)
        co_await list->ScrollToElementByIdAsync(id);
}

Task<> BasePage::ScrollTheElementByIdAsync(QString id, QString scrollToChildId) {
    thread_.Check();
    const auto list = std::dynamic_pointer_cast<IScrollableListController>(ListOfCurrentTab());
    if (list)
        co_await list->ScrollTheElementByIdAsync(id, scrollToChildId);
}

Task<std::optional<EditInfo>> BasePage::GetElementInfoByIdAsync(QString id, QString subId) {
    thread_.Check();
    // Asks for a different interface than the scrolling calls, so a list may answer here without
    // being scrollable; where none does, the result is empty.
    const auto list = std::dynamic_pointer_cast<IListControllerElements>(ListOfCurrentTab());
    if (!list)
        co_return std::nullopt;
    co_return co_await list->GetElementInfoByIdAsync(id, subId);
}

} // namespace Korvid
