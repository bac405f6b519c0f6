/*
 * Builds the application around a test's device and styles, then loads views into its window as
 * generated QML. ShowView and ShowPage wrap a view in a host item and pass it to ShowQml, which
 * loads it and settles the window. The base TestApplication owns everything the window needs and
 * outlives the WindowDriver part.
 */
#include "support/ui/TestWindow.h"

#include "framework/support/Format.h"
#include "support/services/ScopedService.h"
#include "ui/theme/application/App.h"
#include "ui/theme/application/ViewEngine.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QQmlComponent>

namespace Korvid {
namespace {

// The same display serves every idiom, so a test that changes Idiom changes nothing else about the
// device.
constexpr DisplayInfo TestDisplay{.Width = 1920, .Height = 1080, .Density = 1, .RefreshRate = 60};

// Doubled braces are literal ones for Format. Without a view-model the assignment is left out, so
// a view that has no such property still loads. For "ItemElementView" with one, the inner item
// reads Tested.ItemElementView { x: 16; ...; viewModel: host.shown }.
QByteArray Host(const QString& module, const QString& view, bool hasViewModel, const char* placement) {
    return Format(R"(import {} as Tested
                     Rectangle {{
                         id: host
                         property var shown
                         color: Theme.General_IntensityWhiteX1
                         Tested.{} {{ {}; {} }}
                     }})",
                  module, view, placement, hasViewModel ? "viewModel: host.shown" : "")
        .toUtf8();
}

} // namespace

TestApplication::TestApplication(const TestWindowOptions& options)
    : device_(Make<DeviceConfiguration>(DeviceConfiguration::Options{options.Idiom, TestDisplay})),
      styles_(Make<ApplicationStyleManager>(
          ApplicationStyleManager::Options{dataFolder_.path(), options.SupportDarkTheme, options.ThemeTransition},
          device_)) {
    // Both services are registered before App is built, so that code run by its constructor can
    // already find them.
    services_.push_back(std::make_unique<ScopedService>(Service::DeviceConfiguration, device_));
    services_.push_back(std::make_unique<ScopedService>(Service::ApplicationStyleManager, styles_));
    app_ = std::make_unique<App>(device_, styles_);
    warnings_.Watch(app_->Engine());
    if (!options.Size.isEmpty())
        app_->Window().resize(options.Size);
}

// Defined here, where App and ScopedService are complete types, as their unique_ptr members need.
// Members go in reverse order: the App first, then the kept view-models, the services, and the
// warnings last.
TestApplication::~TestApplication() = default;

// The base order matters: WindowDriver shows the window at once, so the App must exist by then.
TestWindow::TestWindow(const TestWindowOptions& options)
    : TestApplication(options), WindowDriver(Application().Window()) {}

QQuickItem* TestWindow::ShowView(const QString& module, const QString& view, std::shared_ptr<QObject> viewModel) {
    // QML receives only a raw pointer, so the window shares ownership of the view-model.
    Keep(viewModel);
    // In a window 800 wide the view gets 768, with 16 free on either side. No height is set, so
    // its implicit height applies.
    const QByteArray qml = Host(module, view, bool(viewModel), "x: 16; y: 16; width: host.width - 32");
    // The root is the host rectangle; its first child is the view itself.
    return ShowQml(qml, {{"shown", QVariant::fromValue(viewModel.get())}})->childItems().first();
}

QQuickItem* TestWindow::ShowPage(const QString& module, const QString& view, std::shared_ptr<QObject> viewModel) {
    Keep(viewModel);
    const QByteArray qml = Host(module, view, bool(viewModel), "width: host.width; height: host.height");
    return ShowQml(qml, {{"shown", QVariant::fromValue(viewModel.get())}})->childItems().first();
}

QQuickItem* TestWindow::ShowQml(const QByteArray& qml, const QVariantMap& properties) {
    QQmlComponent component(&Application().Engine());
    // The imports share the first line with the given QML, so line numbers in its warnings still
    // match.
    component.setData("import QtQuick; import Tambrel.Theme; " + qml, QUrl("qrc:/Test.qml"));
    QQuickItem* const root = Application().SetMainComponent(component, properties);
    Settle();
    return root;
}

void TestWindow::SaveInBothThemes(const QString& name, const std::function<void()>& beforeEach) {
    for (const Theme theme : {Theme::Light, Theme::Dark}) {
        Device().SetTheme(theme);
        if (beforeEach)
            beforeEach();
        SaveScreenshot(name + (theme == Theme::Light ? u"-light"_s : u"-dark"_s));
    }
    // Later steps of the same test start from the light theme again.
    Device().SetTheme(Theme::Light);
}

} // namespace Korvid
