#include "ui/pages/frame/views/BasePage.h"

#include "foundation/colors/ColorSpaceHelper.h"
#include "foundation/logging/Log.h"
#include "framework/collections/ObjectListModel.h"
#include "framework/errors/Exception.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Timers.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/footers/base/IVisibleHeightProvider.h"
#include "ui/pages/frame/views/CustomContentListController.h"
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

std::shared_ptr<ObservableObject> TabAt(const QAbstractItemModel& source, int row) {
    auto* object = qobject_cast<ObservableObject*>(
        source.data(source.index(row, 0), Quillmark::ObjectListModel::ViewModelRole).value<QObject*>());
    return object ? Shared(object) : nullptr;
}

/// The view that a host shows, or the item itself.
QQuickItem* ViewIn(QQuickItem* item) {
    const auto* host = qobject_cast<ViewHost*>(item);
    return host ? host->View() : item;
}

} // namespace

BasePageAttached::BasePageAttached(QObject* owner) : QObject(owner) {
    if (auto* item = qobject_cast<QQuickItem*>(owner))
        connect(item, &QQuickItem::parentChanged, this, &BasePageAttached::FindPage);
    FindPage();
}

void BasePageAttached::FindPage() {
    auto* item = qobject_cast<QQuickItem*>(parent());
    BasePage* page = nullptr;
    for (QQuickItem* ancestor = item ? item->parentItem() : nullptr; ancestor && !page;
         ancestor = ancestor->parentItem())
        page = qobject_cast<BasePage*>(ancestor);
    if (page == page_)
        return;
    if (page_)
        page_->disconnect(this);
    page_ = page;
    if (page)
        connect(page, &BasePage::headerBackgroundColorChanged, this, &BasePageAttached::headerBackgroundColorChanged);
    Q_EMIT headerBackgroundColorChanged();
}

QColor BasePageAttached::HeaderBackgroundColor() const {
    return page_ ? page_->HeaderBackgroundColor() : QColor();
}

BasePage::BasePage(QQuickItem* parent)
    : ChildLayout(parent),
      headerCollapse_([this](qreal spacer, qreal collapsed) { SetHeaderSpacings(spacer, collapsed); },
                      [this](qreal percentage, qreal delta) { UpdateHeaderSize(percentage, delta); }),
      // What the selected tab does not need now runs after the present event.
      loading_([this](std::function<void()> work) {
          QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
      }) {
    connect(this, &BasePage::headerLookChanged, this, [this] {
        SetShadowElevation(headerCollapse_.ExpandedPercentage());
        if (currentListView_)
            UpdateHeaderBackgroundColor(headerCollapse_.ExpandedPercentage());
    });
    connect(this, &BasePage::partsChanged, this, &QQuickItem::polish);
}

BasePage::~BasePage() {
    for (const QMetaObject::Connection& connection : sourceConnections_)
        disconnect(connection);
    for (const auto& list : listControllers_) {
        DisposeListController(*list);
        DiscardListView(*list);
    }
}

BasePageAttached* BasePage::qmlAttachedProperties(QObject* object) {
    return new BasePageAttached(object);
}

PageTabView* BasePage::TabView() const {
    return tabController_ ? qobject_cast<PageTabView*>(tabController_->TabView()) : nullptr;
}

void BasePage::SetTabView(PageTabView* tabView) {
    if (tabView == TabView())
        return;
    ClearTabs();
    tabController_.reset();
    if (tabView) {
        tabController_ = std::make_unique<TabViewController>(*tabView);
        subscriptions_ += tabController_->SelectionChanged.Subscribe([this](int index) { OnTabSelected(index); });
    }
    Q_EMIT partsChanged();
    RebuildTabs();
}

void BasePage::SetExpandOnRelativeScroll(bool expand) {
    if (expand == headerCollapse_.ExpandOnRelativeScroll)
        return;
    headerCollapse_.ExpandOnRelativeScroll = expand;
    Q_EMIT headerLookChanged();
}

void BasePage::componentComplete() {
    ChildLayout::componentComplete();
    RebuildTabs();
}

// Layout

void BasePage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ChildLayout::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // The footer may have moved with the size: every list keeps clear of it.
    QTimer::singleShot(0, this, [this] {
        for (const auto& list : listControllers_)
            SetSpacerHeight(*list, headerSpacerHeight_);
    });
}

void BasePage::LayOut() {
    if (width() <= 0 || height() <= 0)
        return;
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
    for (const auto& list : listControllers_)
        list->SetMinimumHeight(height() + headerCollapse_.HeaderExpandDelta());
    FollowFooter();
    if (header != headerBounds_) {
        headerBounds_ = header;
        Q_EMIT layoutInfoChanged();
    }
}

void BasePage::FollowFooter() {
    QQuickItem* view = ViewIn(footer_);
    if (!view)
        return;
    // The footer's strip and the edit toolbar change its height; the lists keep clear of whatever it covers.
    connect(view, &QQuickItem::implicitHeightChanged, this, &BasePage::RequestLayout, Qt::UniqueConnection);
    if (auto* host = qobject_cast<ViewHost*>(footer_.get()))
        connect(host, &ViewHost::viewChanged, this, &BasePage::RequestLayout, Qt::UniqueConnection);
    const qreal footerHeight = FooterHeight();
    if (footerHeight == footerHeight_)
        return;
    footerHeight_ = footerHeight;
    for (const auto& list : listControllers_)
        SetSpacerHeight(*list, headerSpacerHeight_);
    Q_EMIT layoutInfoChanged();
}

QRectF BasePage::FooterBounds() const {
    const auto* provider = dynamic_cast<const IVisibleHeightProvider*>(ViewIn(footer_));
    if (!provider || !window())
        return {};
    return mapRectFromScene(provider->GetBounds());
}

QRectF BasePage::BodyBounds() const {
    const QRectF footer = FooterBounds();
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
    const QMetaObject& type = *view->metaObject();
    const QMetaProperty collapsed = type.property(type.indexOfProperty("collapsedHeight"));
    if (collapsed.hasNotifySignal())
        connect(view, collapsed.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("RequestLayout()")), Qt::UniqueConnection);
    const qreal requested = header_->implicitHeight();
    const qreal minimum = collapsed.isValid() ? collapsed.read(view).toReal() : 0;
    if (headerSize_ == std::pair(requested, minimum))
        return;
    headerSize_ = {requested, minimum};
    const qreal position = headerCollapse_.NotifyHeaderSizeChanged(requested, minimum);
    Detach(ScrollToAsync(true, position));
}

void BasePage::SetHeaderSpacings(qreal spacerHeight, qreal) {
    // The tab view lies under the whole header; the spacers keep the lists' content below it.
    headerSpacerHeight_ = spacerHeight;
    for (const auto& list : listControllers_) {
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
    polish();
    // The other lists move with the header, so that their content stays where it was below it.
    for (const auto& list : listControllers_) {
        if (list == currentListView_)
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
                                                     std::clamp(expandedPercentage, 0.0, 1.0));
    if (QQuickItem* view = ViewIn(header_); view && view->metaObject()->indexOfProperty("headerBackgroundColor") >= 0)
        view->setProperty("headerBackgroundColor", color);
    if (color == headerBackgroundColor_)
        return;
    headerBackgroundColor_ = color;
    Q_EMIT headerBackgroundColorChanged();
}

void BasePage::SetShadowElevation(qreal expandedPercentage) {
    const qreal elevation =
        collapsedHeaderElevation_ + (expandedHeaderElevation_ - collapsedHeaderElevation_) * expandedPercentage;
    if (elevation == shadowElevation_)
        return;
    shadowElevation_ = elevation;
    Q_EMIT shadowElevationChanged();
}

void BasePage::ScrollViewScrolled(qreal y) {
    const qreal position = std::max(y, 0.0);
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(currentListView_.get()))
        scrollable->NotifyScrolled(position);
    headerCollapse_.NotifyScroll(false, position);
}

Task<> BasePage::NotifyScrollingEndedAsync() {
    try {
        co_await ScrollToAsync(true, headerCollapse_.NotifyScrollEnded());
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               "Scroll ending event occurred, but scroll end handling could not be performed. most "
                               "probably the page was closed in between");
    }
}

Task<> BasePage::ScrollToAsync(bool animated, qreal y) {
    const auto list = currentListView_;
    auto* scrollable = dynamic_cast<IScrollableListController*>(list.get());
    if (!scrollable || std::isnan(y))
        co_return;
    isAutoScrolling_ = true;
    try {
        if (std::abs(y - scrollable->ScrollPosition()) > 1)
            co_await scrollable->ScrollToPositionAsync(y, animated);
        else
            headerCollapse_.NotifyScroll(animated, y);
    } catch (...) {
        isAutoScrolling_ = false;
        throw;
    }
    isAutoScrolling_ = false;
}

// The tabs

void BasePage::SetListsSource(QAbstractItemModel* source) {
    if (source == listsSource_)
        return;
    listsSource_ = source;
    Q_EMIT listsSourceChanged();
    RebuildTabs();
}

void BasePage::RebuildTabs() {
    for (const QMetaObject::Connection& connection : std::exchange(sourceConnections_, {}))
        disconnect(connection);
    if (currentListView_)
        std::exchange(currentListView_, nullptr)->NotifyDeselected();
    ClearTabs();
    if (!tabController_ || !listsSource_ || !isComponentComplete())
        return;
    FollowListsSource();
    for (int row = 0; row < listsSource_->rowCount(); ++row)
        InsertOrAddTab(TabAt(*listsSource_, row), row);
    SetCurrentListView(tabController_->SelectedIndex());
}

void BasePage::FollowListsSource() {
    QAbstractItemModel* source = listsSource_;
    // Each step of the source, however many tabs it brings or takes.
    sourceConnections_ += connect(source, &QAbstractItemModel::rowsInserted, this,
                                  [this, source](const QModelIndex&, int first, int last) {
                                      for (int row = first; row <= last; ++row)
                                          InsertOrAddTab(TabAt(*source, row), row);
                                      // A tab selected while there were none is shown once it comes.
                                      if (!currentListView_)
                                          SetCurrentListView(tabController_->SelectedIndex());
                                  });
    sourceConnections_ +=
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
            for (int row = last; row >= first; --row) {
                if (row < listControllers_.size())
                    RemoveTab(row);
                else
                    Log::LogError("Code 10, index ({} is out of range, Count: {})", row, listControllers_.size());
            }
        });
    sourceConnections_ += connect(source, &QAbstractItemModel::rowsMoved, this,
                                  [this, source](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                                      // Moved lists are made anew where they now are.
                                      const int count = last - first + 1;
                                      const int destination = to > first ? to - count : to;
                                      for (int row = last; row >= first; --row)
                                          RemoveTab(row);
                                      for (int offset = 0; offset < count; ++offset)
                                          InsertOrAddTab(TabAt(*source, destination + offset), destination + offset);
                                  });
    sourceConnections_ += connect(source, &QAbstractItemModel::modelReset, this, [this, source] {
        ClearTabs();
        for (int row = 0; row < source->rowCount(); ++row)
            InsertOrAddTab(TabAt(*source, row), row);
    });
}

std::shared_ptr<IListControllerBase> BasePage::CreateListController(std::shared_ptr<ObservableObject> tab, int index) {
    const bool isCustom = dynamic_cast<const ICustomTabViewModel*>(tab.get()) != nullptr;
    QQmlComponent* component = isCustom ? customContentTemplate_ : listTemplate_;
    if (!component)
        throw InvalidOperationException(u"The page has no template for the list of a tab."_s);
    QVariantMap properties{{u"tabViewModel"_s, QVariant::fromValue<QObject*>(tab.get())}};
    if (!isCustom)
        properties.insert(u"page"_s, QVariant::fromValue<QObject*>(this));
    QObject* created = component->createWithInitialProperties(properties, qmlContext(this));
    auto* view = qobject_cast<QQuickItem*>(created);
    if (!view) {
        delete created;
        throw InvalidOperationException(u"The list of a tab could not be created: "_s + component->errorString());
    }
    if (isCustom)
        return std::make_shared<CustomContentListController>(std::move(tab), index, view);
    return std::make_shared<ResponsiveLayoutGridController>(std::move(tab), index, view);
}

void BasePage::InsertOrAddTab(std::shared_ptr<ObservableObject> tab, int index) {
    if (!tab) {
        Log::LogError("Code 11, no items found)");
        return;
    }
    std::shared_ptr<IListControllerBase> list;
    try {
        list = CreateListController(std::move(tab), index);
    } catch (...) {
        // The page goes on without the tab; this runs inside the model's and the markup's notifications.
        Log::LogErrorException(std::current_exception(), "The list of a tab could not be made");
        return;
    }
    SetSpacerHeight(*list, headerSpacerHeight_);
    auto subscriptions = std::make_shared<Quillmark::Subscriptions>();
    IListControllerBase* raw = list.get();
    *subscriptions += list->OnChildAdded.Subscribe([this, raw](QQuickItem* view) { OnChildAdded(*raw, view); });
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(raw)) {
        *subscriptions += scrollable->Scrolled.Subscribe([this](qreal y) { ScrollViewScrolled(y); });
        *subscriptions += scrollable->ScrollEnded.Subscribe([this] {
            if (!isAutoScrolling_)
                Detach(NotifyScrollingEndedAsync());
        });
    }
    listSubscriptions_.insert(raw, subscriptions);
    if (index >= 0 && index < tabController_->ItemsCount()) {
        listControllers_.insert(index, list);
        tabController_->InsertItem(index, *list);
    } else {
        listControllers_.append(list);
        tabController_->AddItem(*list);
    }
    loading_.InsertOrAddTab(list, std::min(index, int(listControllers_.size()) - 1));
}

void BasePage::RemoveTab(int index) {
    if (index < 0 || index >= listControllers_.size())
        return;
    const int selected = tabController_->SelectedIndex();
    const auto list = listControllers_.takeAt(index);
    DisposeListController(*list);
    tabController_->RemoveItemAt(index);
    DiscardListView(*list);
    loading_.RemoveTab(index);
    if (list == currentListView_ || selected == index) {
        if (!listControllers_.isEmpty()) {
            loading_.SetSelectedIndex(0);
            SetCurrentListView(listControllers_.first());
            tabController_->SetSelectedIndex(0);
        } else if (currentListView_) {
            std::exchange(currentListView_, nullptr)->NotifyDeselected();
        }
    } else if (index < selected) {
        // The tab that was shown stays shown.
        tabController_->SetSelectedIndex(selected - 1);
    }
}

void BasePage::ClearTabs() {
    while (!listControllers_.isEmpty())
        RemoveTab(0);
}

void BasePage::DisposeListController(IListControllerBase& list) {
    listSubscriptions_.remove(&list);
    list.NotifyRemove();
}

void BasePage::DiscardListView(IListControllerBase& list) {
    // A scroll that is still under way may hold the controller, but its view goes before the page does.
    if (auto* base = dynamic_cast<ListControllerBase*>(&list))
        base->DiscardView();
}

void BasePage::SetCurrentListView(int index) {
    if (!tabController_ || index < 0 || index >= listControllers_.size())
        return;
    // The tab may have been selected before its list existed, when the loading kept the selection within the lists.
    loading_.SetSelectedIndex(index);
    SetCurrentListView(listControllers_[index]);
}

void BasePage::SetCurrentListView(const std::shared_ptr<IListControllerBase>& list) {
    if (list == currentListView_)
        return;
    if (currentListView_)
        currentListView_->NotifyDeselected();
    currentListView_ = list;
    list->NotifySelected();
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(list.get())) {
        // A half collapsed header opens again as the newly shown list goes back.
        Detach(ScrollToAsync(true, headerCollapse_.UpdateScrollPosition(scrollable->ScrollPosition())));
    }
    if (!std::exchange(hasShownList_, true) && !targetElementId_.isEmpty())
        Detach(ScrollToTargetElementAsync());
}

void BasePage::OnTabSelected(int index) {
    SetCurrentListView(index);
}

void BasePage::OnChildAdded(IListControllerBase& list, QQuickItem* view) {
    if (targetElementId_.isEmpty() || !view)
        return;
    const auto* viewModel = view->property("viewModel").value<QObject*>();
    if (!viewModel || viewModel->property("Id").toString() != targetElementId_)
        return;
    targetElementId_.clear();
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(&list))
        scrollable->ScrollToElementAsync(view, ScrollToPosition::Start, true);
}

Task<> BasePage::ScrollToTargetElementAsync() {
    // After the first layout, so that the list has its first elements.
    co_await Delay(std::chrono::milliseconds(0));
    const QString id = std::exchange(targetElementId_, {});
    auto* scrollable = dynamic_cast<IScrollableListController*>(currentListView_.get());
    if (id.isEmpty() || !scrollable)
        co_return;
    try {
        co_await scrollable->ScrollToElementByIdAsync(id);
    } catch (...) {
        Log::LogInfo("The page's target element '{}' is not on its tab: {}", id, MessageOf(std::current_exception()));
    }
}

Task<> BasePage::NotifyGetHiddenAsync(bool isClose) {
    if (auto* events = dynamic_cast<IViewEvents*>(pageViewModel_))
        co_await events->NotifyGetHiddenAsync(isClose);
    if (!isClose || std::exchange(isClosed_, true))
        co_return;
    QTimer::singleShot(0, this, [this] {
        for (const auto& list : listControllers_)
            DisposeListController(*list);
        subscriptions_.Clear();
        for (const QMetaObject::Connection& connection : std::exchange(sourceConnections_, {}))
            disconnect(connection);
    });
}

Task<> BasePage::ScrollToElementByIdAsync(QString id) {
    const auto list = std::dynamic_pointer_cast<IScrollableListController>(currentListView_);
    if (list)
        co_await list->ScrollToElementByIdAsync(id);
}

Task<> BasePage::ScrollTheElementByIdAsync(QString id, QString scrollToChildId) {
    const auto list = std::dynamic_pointer_cast<IScrollableListController>(currentListView_);
    if (list)
        co_await list->ScrollTheElementByIdAsync(id, scrollToChildId);
}

Task<std::optional<EditInfo>> BasePage::GetElementInfoByIdAsync(QString id, QString subId) {
    const auto list = std::dynamic_pointer_cast<IListControllerElements>(currentListView_);
    if (!list)
        co_return std::nullopt;
    co_return co_await list->GetElementInfoByIdAsync(id, subId);
}

} // namespace Korvid
