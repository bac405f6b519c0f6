#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QUrl>

#include <map>
#include <memory>
#include <vector>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace Korvid {

/// Creates the views of one engine, loading each file on first use. Belongs to the UI thread.
class ViewFactory {
public:
    explicit ViewFactory(QQmlEngine& engine);
    ~ViewFactory();

    /// The view belongs to `parent`, and has it and its width before any binding runs, so it is laid out only once.
    /// Throws InvalidOperationException with the file's errors.
    QQuickItem* Create(const QUrl& view, QObject* viewModel, QQuickItem& parent);
    /// The same for a component declared in a view, which then runs in that view's context.
    static QQuickItem* Create(QQmlComponent& component, QObject* viewModel, QQuickItem& parent);

    /// Starts loading the files of views that are soon needed, on the engine's loader thread, so that their first
    /// Create need not wait for them. Errors are reported by that Create.
    void Preload(const std::vector<QUrl>& views);

private:
    std::unique_ptr<QQmlComponent> TakeComponent(const QUrl& view);

    QQmlEngine& engine_;
    /// A component makes one object at a time, so a view that contains its own kind needs a second one.
    std::map<QUrl, std::vector<std::unique_ptr<QQmlComponent>>> idleComponents_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
