#include "ui/theme/hosting/ViewHost.h"

#include "framework/errors/Exception.h"
#include "framework/errors/FailureReport.h"
#include "framework/observables/ObservableObject.h"
#include "ui/theme/application/ViewEngine.h"
#include "ui/theme/focus/FocusKeeper.h"
#include "ui/theme/hosting/ViewFactory.h"
#include "ui/theme/hosting/ViewRegistry.h"

#include <QMetaProperty>
#include <QProperty>

namespace Korvid {
namespace {

std::shared_ptr<QObject> Keep(QObject* viewModel) {
    auto* const observable = qobject_cast<ObservableObject*>(viewModel);
    return observable ? observable->weak_from_this().lock() : nullptr;
}

QQmlEngine* EngineOf(const QQuickItem* item) {
    while (item && !qmlEngine(item))
        item = item->parentItem();
    return item ? qmlEngine(item) : nullptr;
}

} // namespace

ViewHost::ViewHost(QQuickItem* parent) : QQuickItem(parent) {}

ViewHost::~ViewHost() {
    // Before the view-model goes, or the view's bindings would run once more without it.
    if (view_) {
        view_->disconnect(this);
        delete view_;
    }
}

void ViewHost::SetViewModel(QObject* viewModel) {
    thread_.Check();
    if (viewModel == viewModel_)
        return;
    viewModel_ = viewModel;
    keptViewModel_ = Keep(viewModel);
    Update();
    Q_EMIT viewModelChanged();
}

void ViewHost::SetVariant(const QString& variant) {
    thread_.Check();
    if (std::exchange(variant_, variant) == variant)
        return;
    Update();
    Q_EMIT variantChanged();
}

void ViewHost::SetViewTemplate(QQmlComponent* viewTemplate) {
    thread_.Check();
    if (viewTemplate == viewTemplate_)
        return;
    viewTemplate_ = viewTemplate;
    DiscardView();
    Update();
    Q_EMIT viewTemplateChanged();
}

void ViewHost::componentComplete() {
    thread_.Check();
    QQuickItem::componentComplete();
    Update();
}

void ViewHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    thread_.Check();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (view_ && newGeometry.size() != oldGeometry.size())
        view_->setSize(size());
}

void ViewHost::itemChange(ItemChange change, const ItemChangeData& data) {
    thread_.Check();
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        FollowViewSize();
}

void ViewHost::Update() {
    // A view that is being made may itself bring about the next view-model.
    isOutdated_ = true;
    if (!isComponentComplete() || std::exchange(isUpdating_, true))
        return;
    const QQuickItem* const previous = view_;
    while (std::exchange(isOutdated_, false)) {
        try {
            ShowViewModel();
        } catch (...) {
            // Every view is made here, so this is where a failure of its making, or of what its bindings call while it
            // is made, stops: the host stays empty and the log says why.
            DiscardView();
            ReportFailure(
                u"The view of %1 could not be shown."_s.arg(QLatin1String(viewModel_->metaObject()->className())),
                std::current_exception());
        }
    }
    isUpdating_ = false;
    FollowId();
    FollowViewSize();
    if (view_ != previous)
        Q_EMIT viewChanged();
}

void ViewHost::ShowViewModel() {
    if (!viewModel_)
        return DiscardView();
    // A template's view has no address, and the registry's views all have one.
    const QUrl address = viewTemplate_ ? QUrl() : ViewRegistry::ViewFor(*viewModel_->metaObject(), variant_);
    // Classes that share a view file still have views of their own: a view made for one class is not handed another.
    if (view_ && address == viewAddress_ && (viewTemplate_ || viewModel_->metaObject() == typeOfView_)) {
        view_->setProperty("viewModel", QVariant::fromValue(viewModel_.data()));
        ReleaseAfterViews(std::exchange(viewModelOfView_, keptViewModel_));
        return;
    }
    DiscardView();
    if (viewTemplate_)
        CreateTemplateView();
    else
        CreateView(address);
}

void ViewHost::CreateView(const QUrl& address) {
    viewModelOfView_ = keptViewModel_;
    view_ = ViewEngine::Of(EngineOf(this)).Views().Create(address, viewModel_, *this);
    viewAddress_ = address;
    typeOfView_ = viewModel_->metaObject();
    viewNamesItself_ = !view_->objectName().isEmpty() || view_->bindableObjectName().hasBinding();
    FollowView();
}

void ViewHost::CreateTemplateView() {
    viewModelOfView_ = keptViewModel_;
    view_ = ViewFactory::Create(*viewTemplate_, viewModel_, *this);
    viewAddress_ = QUrl();
    viewNamesItself_ = true;
    FollowView();
}

void ViewHost::FollowView() {
    connect(view_, &QQuickItem::implicitWidthChanged, this, &ViewHost::FollowViewSize);
    connect(view_, &QQuickItem::implicitHeightChanged, this, &ViewHost::FollowViewSize);
    connect(view_, &QQuickItem::visibleChanged, this, &ViewHost::FollowViewSize);
    FollowViewSize();
    view_->setSize(size());
}

void ViewHost::DiscardView() {
    auto viewModel = std::exchange(viewModelOfView_, nullptr);
    if (QQuickItem* const view = std::exchange(view_, nullptr)) {
        // It may be running the very handler that replaced it.
        view->disconnect(this);
        // The focus keeper tells a control that went with an update of its page by this.
        view->setProperty("isDiscarded", true);
        if (FocusKeeper* const keeper = FocusKeeper::Of(view->window()))
            keeper->Discarded(*view);
        view->setVisible(false);
        connect(view, &QObject::destroyed, [kept = std::move(viewModel)] {});
        view->deleteLater();
    }
}

void ViewHost::FollowId() {
    disconnect(idChanges_);
    if (!view_ || viewNamesItself_)
        return;
    static const QMetaMethod nameView = staticMetaObject.method(staticMetaObject.indexOfSlot("NameView()"));
    const QMetaObject& type = *viewModel_->metaObject();
    const QMetaProperty id = type.property(type.indexOfProperty("Id"));
    if (id.hasNotifySignal())
        idChanges_ = connect(viewModel_, id.notifySignal(), this, nameView);
    NameView();
}

void ViewHost::NameViewImpl() {
    thread_.Check();
    if (!view_ || !viewModel_)
        return;
    // As a binding, by which usage tracking tells that the name comes from data.
    view_->bindableObjectName().setBinding([id = viewModel_->property("Id").toString()] { return id; });
}

void ViewHost::FollowViewSize() {
    // Inside a hidden host every view counts as hidden, which must not disturb the layout around it.
    if (view_ && (view_->isVisible() || !isVisible()))
        setImplicitSize(view_->implicitWidth(), view_->implicitHeight());
    else
        setImplicitSize(0, 0);
}

} // namespace Korvid
