/*
 * Creates a view in two phases and sets its parent, width and view-model between them, so that its
 * bindings first run with all three in place. Components wait in a list for each file: Create
 * takes one out, uses it and puts it back, and Preload fills the same list ahead of need.
 */
#include "ui/theme/hosting/ViewFactory.h"

#include "framework/errors/Exception.h"
#include "framework/observables/Untracked.h"
#include "framework/support/Format.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace Korvid {

ViewFactory::ViewFactory(QQmlEngine& engine) : engine_(engine) {}

ViewFactory::~ViewFactory() = default;

namespace {

/// Throws InvalidOperationException, naming the view after `name`.
QQuickItem* Instantiate(QQmlComponent& component, QQmlContext* context, QObject* viewModel, QQuickItem& parent,
                        const QString& name) {
    const Untracked untracked;
    // Held here until the view is complete, so that a throw below deletes a half-made object.
    std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(context) : nullptr);
    auto* const item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        item->setParentItem(&parent);
        // A parent without a width yet leaves the view at its own.
        if (parent.width() > 0)
            item->setWidth(parent.width());
        component.setInitialProperties(item, {{u"viewModel"_s, QVariant::fromValue(viewModel)}});
    }
    // An object that is no item is completed as well, because beginCreate must be matched before
    // the component can be used again.
    if (object)
        component.completeCreate();
    // Errors are asked for after completion, as creation itself can add some to a component that
    // was ready.
    if (!item || component.isError()) {
        const QString reason = component.isError() ? component.errorString() : u"DataTemplate must be a View"_s;
        throw InvalidOperationException(Format("The view '{}' could not be created. {}", name, reason));
    }
    // setParentItem gave the view only its visual parent; this makes the parent its owner too.
    object.release()->setParent(&parent);
    return item;
}

} // namespace

QQuickItem* ViewFactory::Create(const QUrl& view, QObject* viewModel, QQuickItem& parent) {
    thread_.Check();
    auto component = TakeComponent(view);
    QQuickItem* const item = Instantiate(*component, engine_.rootContext(), viewModel, parent, view.toString());
    // Reached only if the view was made. After a throw the component is destroyed instead, and a
    // later Create does not meet its errors again.
    idleComponents_[view].push_back(std::move(component));
    return item;
}

QQuickItem* ViewFactory::Create(QQmlComponent& component, QObject* viewModel, QQuickItem& parent) {
    return Instantiate(component, component.creationContext(), viewModel, parent, component.url().toString());
}

void ViewFactory::Preload(const std::vector<QUrl>& views) {
    thread_.Check();
    for (const QUrl& view : views) {
        auto& idle = idleComponents_[view];
        if (idle.empty() || idle.back()->isLoading())
            idle.push_back(std::make_unique<QQmlComponent>(&engine_, view, QQmlComponent::Asynchronous));
    }
}

std::unique_ptr<QQmlComponent> ViewFactory::TakeComponent(const QUrl& view) {
    auto& idle = idleComponents_[view];
    // One still loading can make nothing yet; a new one waits for the same load rather than starting another.
    if (idle.empty() || idle.back()->isLoading())
        return std::make_unique<QQmlComponent>(&engine_, view);
    // Out of the list while in use, so that a view of the same kind created inside this one cannot
    // get the busy component.
    auto component = std::move(idle.back());
    idle.pop_back();
    return component;
}

} // namespace Korvid
