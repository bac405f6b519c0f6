#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "support/ui/QmlWarnings.h"
#include "support/ui/WindowDriver.h"

#include <QTemporaryDir>

namespace Korvid {

class App;
class ApplicationStyleManager;
class DeviceConfiguration;
class ScopedService;

struct TestWindowOptions {
    /// Empty, the window keeps the size that the application gives it.
    QSize Size{800, 600};
    FormFactor Idiom = FormFactor::Desktop;
    bool SupportDarkTheme = true;
    std::chrono::milliseconds ThemeTransition{0};
};

/// What a TestWindow needs before its window can be driven.
class TestApplication {
public:
    App& Application() const { return *app_; }
    /// These two are in the service locator as well.
    DeviceConfiguration& Device() const { return *device_; }
    ApplicationStyleManager& Styles() const { return *styles_; }
    /// An empty folder, in which a package's theme is looked for.
    QString DataPath() const { return dataFolder_.path(); }
    /// Those that are not taken fail the test.
    QStringList TakeWarnings() { return warnings_.Take(); }

protected:
    explicit TestApplication(const TestWindowOptions& options);
    ~TestApplication();

    /// Keeps a view-model until its view is gone.
    void Keep(std::shared_ptr<QObject> object) { kept_.push_back(std::move(object)); }

private:
    QmlWarnings warnings_;
    QTemporaryDir dataFolder_;
    std::shared_ptr<DeviceConfiguration> device_;
    std::shared_ptr<ApplicationStyleManager> styles_;
    std::vector<std::unique_ptr<ScopedService>> services_;
    std::vector<std::shared_ptr<QObject>> kept_;
    std::unique_ptr<App> app_;
};

/// The application's real window with one view in it. Any QML warning fails the test.
///
///     TestWindow window;
///     window.ShowView("Tambrel.Elements", "ItemElementView", viewModel);
///     window.Click("quantity");
///     EXPECT_EQ(window.TextOf("title"), "Pump");
///     window.SaveScreenshot("elements/item");
class TestWindow : public TestApplication, public WindowDriver {
public:
    explicit TestWindow(const TestWindowOptions& options = {});

    /// Shows a view as a page would: as wide as the window less a margin, and as high as it asks to be.
    QQuickItem* ShowView(const QString& module, const QString& view, std::shared_ptr<QObject> viewModel);
    /// Shows a view that fills the window.
    QQuickItem* ShowPage(const QString& module, const QString& view, std::shared_ptr<QObject> viewModel);
    /// Shows a piece of QML that fills the window. QtQuick and Tambrel.Theme are imported already. `properties` are
    /// set on its root item; the caller keeps the objects among them alive, by declaring them before the window.
    QQuickItem* ShowQml(const QByteArray& qml, const QVariantMap& properties = {});

    /// Saves the screenshot `name` as "<name>-light" and, in the dark theme, "<name>-dark", and leaves the light
    /// theme on. `beforeEach` runs before each shot, once its theme is on.
    void SaveInBothThemes(const QString& name, const std::function<void()>& beforeEach = {});
};

} // namespace Korvid
