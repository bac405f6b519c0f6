#include "ui/theme/hosting/ViewFactory.h"

#include "framework/errors/Exception.h"
#include "framework/observables/Untracked.h"
#include "framework/support/Format.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace Korvid {

ViewFactory::ViewFactory(QQmlEngine& engine) : engine_(engine) {}

ViewFactory::~ViewFactory() = default;

QQuickItem* ViewFactory::Create(const QUrl& view, QObject* viewModel, QQuickItem& parent) {
    thread_.Check();
    const Untracked untracked;
    auto component = TakeComponent(view);
    std::unique_ptr<QObject> object(component->isReady() ? component->beginCreate(engine_.rootContext()) : nullptr);
    auto* const item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        item->setParentItem(&parent);
        if (parent.width() > 0)
            item->setWidth(parent.width());
        component->setInitialProperties(item, {{u"viewModel"_s, QVariant::fromValue(viewModel)}});
    }
    if (object)
        component->completeCreate();
    if (!item || component->isError()) {
        const QString reason = component->isError() ? component->errorString() : u"DataTemplate must be a View"_s;
        throw InvalidOperationException(Format("The view '{}' could not be created. {}", view.toString(), reason));
    }
    idleComponents_[view].push_back(std::move(component));
    object.release()->setParent(&parent);
    return item;
}

std::unique_ptr<QQmlComponent> ViewFactory::TakeComponent(const QUrl& view) {
    auto& idle = idleComponents_[view];
    if (idle.empty())
        return std::make_unique<QQmlComponent>(&engine_, view);
    auto component = std::move(idle.back());
    idle.pop_back();
    return component;
}

} // namespace Korvid
