#include "ui/theme/application/App.h"

#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "navigation/INavigationManager.h"
#include "ui/theme/application/AppWindow.h"
#include "ui/theme/application/ViewEngine.h"
#include "ui/theme/colors/ThemeColors.h"
#include "ui/theme/device/Device.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/focus/FocusKeeper.h"
#include "ui/theme/overlays/NavigationHelper.h"
#include "ui/theme/text/Fonts.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>

namespace Korvid {
namespace {

QSize FormSize(FormFactor idiom) {
    switch (idiom) {
    case FormFactor::Phone:
        return {390, 800};
    case FormFactor::Tablet:
        return {1080, 768};
    case FormFactor::Desktop:
        break;
    }
    return {1280, 800};
}

/// The form's size, within the screen's free area. A screen under a scale factor has fewer units than pixels: at
/// 150 % a screen of 1280 by 800 pixels holds 853 by 533, and a larger window would reach past its edges, with the
/// page's right side and its footer out of sight, where no window manager keeps it in.
QSize InitialWindowSize(FormFactor idiom, const QScreen* screen) {
    const QSize form = FormSize(idiom);
    return screen && !screen->availableSize().isEmpty() ? form.boundedTo(screen->availableSize()) : form;
}

/// The navigation offers the key to an open popup or modal page first, and asks the page before it goes back.
Task<> HandleBackKeyAsync() {
    if (Service::Navigation.IsSet())
        co_await Service::Navigation->HandleHardwareBackAsync();
}

} // namespace

App::App(std::shared_ptr<DeviceConfiguration> device, std::shared_ptr<IApplicationStyleManager> styles)
    : device_(std::move(device)),
      engine_(std::make_unique<ViewEngine>()),
      window_(std::make_unique<AppWindow>()),
      navigationHelper_(std::make_shared<NavigationHelper>()) {
    Fonts::Install();
    // The desktop's own style would otherwise win, and ignore how our controls draw themselves.
    [[maybe_unused]] static const bool styled = (QQuickStyle::setStyle("Basic"), true);

    engine_->AddSingleton(Make<Device>(device_));
    engine_->AddSingleton(Make<ThemeColors>(std::move(styles)));
    engine_->setIncubationController(window_->incubationController());

    QObject::connect(window_.get(), &QWindow::widthChanged, window_.get(), [this] { ReportWindowSize(); });
    QObject::connect(window_.get(), &QWindow::heightChanged, window_.get(), [this] { ReportWindowSize(); });
    QObject::connect(window_.get(), &QWindow::windowStateChanged, window_.get(),
                     [this](Qt::WindowState state) { device_->SetIsFullScreen(state == Qt::WindowFullScreen); });
    QObject::connect(static_cast<AppWindow*>(window_.get()), &AppWindow::backRequested, window_.get(),
                     [] { Detach(HandleBackKeyAsync()); });
    new FocusKeeper(*window_); // the window's child
    window_->resize(InitialWindowSize(device_->Idiom(), window_->screen()));
    // Assistive tools name a window by its title alone, where the desktop falls back to the application's name.
    window_->setTitle(QGuiApplication::applicationDisplayName());
    ReportWindowSize();
    Service::NavigationHelper.Set(navigationHelper_);
}

App::~App() {
    navigationHelper_->Shutdown();
    Service::NavigationHelper.Reset();
}

QUrl App::ViewUrl(const QString& module, const QString& view) {
    return QUrl(Format("qrc:/qt/qml/{}/{}.qml", QString(module).replace(u'.', u'/'), view));
}

QQuickItem* App::SetMainComponent(const QUrl& view, const QVariantMap& properties) {
    QQmlComponent component(engine_.get(), view);
    return SetMainComponent(component, properties);
}

QQuickItem* App::SetMainComponent(QQmlComponent& component, const QVariantMap& properties) {
    thread_.Check();
    // Placed and sized before its bindings run, so that it is laid out only once.
    QVariantMap initial = properties;
    initial.insert({{"parent", QVariant::fromValue(window_->contentItem())},
                    {"width", window_->width()},
                    {"height", window_->height()}});
    std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(initial) : nullptr);
    if (!qobject_cast<QQuickItem*>(object.get()) || component.isError()) {
        throw InvalidOperationException(
            Format("The view '{}' could not be created. {}", component.url().toString(), component.errorString()));
    }
    mainView_.reset(static_cast<QQuickItem*>(object.release()));
    navigationHelper_->RegisterRoot(*mainView_);
    return mainView_.get();
}

void App::ReportWindowSize() {
    device_->SetSize(window_->size());
    if (mainView_)
        mainView_->setSize(window_->size());
}

} // namespace Korvid
