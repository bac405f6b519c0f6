#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQuickItem;
class QQuickWindow;

namespace Korvid {

class DeviceConfiguration;
class IApplicationStyleManager;
class NavigationHelper;
class ViewEngine;

/// The application's one window and the engine of its views. Belongs to the UI thread.
class App {
public:
    App(std::shared_ptr<DeviceConfiguration> device, std::shared_ptr<IApplicationStyleManager> styles);
    ~App();

    /// It is hidden until someone shows it.
    QQuickWindow& Window() const { return *window_; }
    ViewEngine& Engine() const { return *engine_; }

    /// The address of a module's view: `ViewUrl("Tambrel.Theme", "AppLabel")`.
    static QUrl ViewUrl(const QString& module, const QString& view);

    /// Makes a view fill the window, in place of the previous one. Throws InvalidOperationException with the
    /// component's errors.
    QQuickItem* SetMainComponent(const QUrl& view, const QVariantMap& properties = {});
    QQuickItem* SetMainComponent(QQmlComponent& component, const QVariantMap& properties = {});

private:
    void ReportWindowSize();

    std::shared_ptr<DeviceConfiguration> device_;
    std::unique_ptr<ViewEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> mainView_;
    std::shared_ptr<NavigationHelper> navigationHelper_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
