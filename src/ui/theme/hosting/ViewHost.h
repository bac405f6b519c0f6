#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/observables/ViewSlot.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>

#include <memory>

namespace Korvid {

/// Shows any view-model through the view that the ViewRegistry has for it, or through its own `viewTemplate`. Belongs
/// to the UI thread.
///
///     ViewHost { width: root.width; viewModel: root.viewModel.Footer }
///     Repeater { model: root.viewModel.Elements; ViewHost { width: root.width } }
///     Repeater { model: root.viewModel.Actions; ViewHost { viewTemplate: GrayRoundButton { ... } } }
///
/// Every list delegate is a host: a list that takes a row away hands its delegate a null view-model while the
/// delegate goes, and the host then drops its view instead of passing the null on, so no view ever reads one. A
/// template view has a `required property` "viewModel" of its own type and names itself.
///
/// The view fills the host, whose implicit size is the view's; without a view, or with a hidden one, it is 0. A view
/// that does not name itself gets the view-model's `Id` as its automation id. A view is kept for the next view-model
/// of the same class, and a view-model lives at least as long as it is shown.
class ViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QObject*, viewModel, ViewModel, SetViewModel, NOTIFY viewModelChanged REQUIRED)
    VIEW_WRITABLE_PROPERTY(QString, variant, Variant, SetVariant, NOTIFY variantChanged)
    VIEW_WRITABLE_PROPERTY(QQmlComponent*, viewTemplate, ViewTemplate, SetViewTemplate, NOTIFY viewTemplateChanged)
    VIEW_PROPERTY(QQuickItem*, view, View, NOTIFY viewChanged)

public:
    /// A host that is made in C++ needs a parent that QML made.
    explicit ViewHost(QQuickItem* parent = nullptr);
    ~ViewHost() override;

    QObject* ViewModel() const { return viewModel_; }
    void SetViewModel(QObject* viewModel);
    QString Variant() const { return variant_; }
    void SetVariant(const QString& variant);
    QQmlComponent* ViewTemplate() const { return viewTemplate_; }
    void SetViewTemplate(QQmlComponent* viewTemplate);
    /// Null without a view-model, and for one that cannot be shown, which is a QML warning.
    QQuickItem* View() const { return view_; }

Q_SIGNALS:
    void viewModelChanged();
    void variantChanged();
    void viewTemplateChanged();
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    const ThreadAffinity thread_;

private:
    void Update();
    void ShowViewModel();
    void CreateView(const QUrl& address);
    void CreateTemplateView();
    void FollowView();
    void DiscardView();
    void FollowId();
    VIEW_SLOT(NameView, (), NameViewImpl())
    void NameViewImpl();
    void FollowViewSize();

    QPointer<QObject> viewModel_;
    std::shared_ptr<QObject> keptViewModel_;
    QString variant_;
    QPointer<QQmlComponent> viewTemplate_;
    QPointer<QQuickItem> view_;
    std::shared_ptr<QObject> viewModelOfView_;
    QUrl viewAddress_;
    const QMetaObject* typeOfView_ = nullptr;
    QMetaObject::Connection idChanges_;
    bool viewNamesItself_ = false;
    bool isUpdating_ = false;
    bool isOutdated_ = false;
};

} // namespace Korvid
