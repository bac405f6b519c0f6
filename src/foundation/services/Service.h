/*
 * Gives global, typed access to the application's services. The slots are compile-time constants
 * that hold only names; the services themselves sit in one registry behind a mutex, keyed by those
 * names. `Set` stores a service there, and each use of `->` looks it up again and casts it back to
 * the slot's interface. Reading a slot before it is set, or setting a filled one, throws.
 */
#pragma once

#include "foundation/services/ServiceSlot.h"

namespace Korvid {

/// The service locator, for code that is not built by injection, such as the models of a page. Start-up sets each
/// service once; after that any thread may read it. Include the interface's own header to call it:
///
///     Service::Navigation->NavigateToAsync(uri);
///     Service::Navigation.Set(std::make_shared<NavigationManager>());
///
/// Each line also declares its interface, as a class of namespace Korvid.
struct Service {
    // A slot's first argument is its registry key, so it must differ from that of every other
    // slot. Two slots with the same key would share one entry, and the unchecked cast in `Get`
    // would hand out the wrong type.
    static constexpr ServiceSlot<class IUiFactory> UiFactory{"Service.UiFactory"};
    static constexpr ServiceSlot<class IUiPageFactory> UiPageFactory{"Service.UiPageFactory"};
    static constexpr ServiceSlot<class IUiIntrinsicElementFactory> UiIntrinsicElementFactory{
        "Service.UiIntrinsicElementFactory"};
    static constexpr ServiceSlot<class IUIElementFooterFactory> UiElementFooterFactory{
        "Service.UiElementFooterFactory"};
    static constexpr ServiceSlot<class IUiSectionFactory> UiSectionFactory{"Service.UiSectionFactory"};
    static constexpr ServiceSlot<class IUiPageFooterFactory> UiPageFooterFactory{"Service.UiPageFooterFactory"};
    static constexpr ServiceSlot<class IUiPageHeaderFactory> UiPageHeaderFactory{"Service.UiPageHeaderFactory"};
    static constexpr ServiceSlot<class IComponentProvider> ComponentProvider{"Service.ComponentProvider"};
    static constexpr ServiceSlot<class IConnectivity> Connectivity{"Connectivity.Connectivity"};
    static constexpr ServiceSlot<class INavigationManager> Navigation{"Service.Navigation"};
    static constexpr ServiceSlot<class IApplicationStyleManager> ApplicationStyleManager{
        "Service.ApplicationStyleManager"};
    static constexpr ServiceSlot<class IPlatformServices> PlatformServices{"Service.PlatformServices"};
    static constexpr ServiceSlot<class IFileManager> FileManager{"Service.FileManager"};
    // The second name appears only in the error for reading the slot while it is unset; the first
    // remains the key.
    static constexpr ServiceSlot<class IHttpClientProvider> HttpClientProvider{"Service.HttpClientProvider",
                                                                               "Service.httpClient"};
    static constexpr ServiceSlot<class IViewServices> ViewServices{"Service.ViewServices"};
    static constexpr ServiceSlot<class ISettingsStorageProvider> SettingsStorageProvider{
        "Service.SettingsStorageProvider"};
    static constexpr ServiceSlot<class ITelemetryManager> Telemetry{"Service.Telemetry"};
    static constexpr ServiceSlot<class IUsageTracker> UsageTracker{"Service.UsageTracker"};
    // The word `class` makes the compiler look for a type, so the member may bear the same name as
    // its class.
    static constexpr ServiceSlot<class NavigationHelper> NavigationHelper{"Service.NavigationHelper"};
    static constexpr ServiceSlot<class IEditService> EditService{"Service.EditService"};
    static constexpr ServiceSlot<class ICultureService> CultureService{"Service.CultureService"};
    static constexpr ServiceSlot<class IGuidService> GuidService{"Service.GuidService"};
    static constexpr ServiceSlot<class ISchedulerService> SchedulerService{"Service.SchedulerService"};
    static constexpr ServiceSlot<class IAssistantProvider> Assistant{"Service.Assistant"};
    static constexpr ServiceSlot<class IDeviceConfiguration> DeviceConfiguration{"Service.DeviceConfiguration"};
    static constexpr ServiceSlot<class IApplicationConfiguration> ApplicationConfiguration{
        "Service.ApplicationConfiguration"};
    static constexpr ServiceSlot<class LoggerSettings> LoggerSettings{"Service.LoggerSettings"};
    static constexpr ServiceSlot<class IDateTimeService> DateTimeService{"Service.DateTimeService"};
    static constexpr ServiceSlot<class IBackgroundDownloadProvider> BackgroundDownloadProvider{
        "Service.BackgroundDownloadProvider"};
    // Keys are compared exactly, including case. A key is also what error messages show, so
    // changing one changes those texts.
    static constexpr ServiceSlot<class IPreserveViewService> PreserveViewService{"Service.preserveViewService"};
    static constexpr ServiceSlot<class IGeolocationService> GeolocationService{"Service.geolocationService"};
    static constexpr ServiceSlot<class IBrowserService> BrowserService{"Service.browserService"};

    // Removes the services one by one, newest first, and destroys each outside the registry's
    // lock, so a destructor may still use services that were set earlier. Afterwards each slot can
    // be set again; without this, a second `Set` would throw.
    static void ResetServicesForTest() { ServiceSlotBase::ResetAll(); }
};

} // namespace Korvid
