/*
 * Gives scripts the modules `views` and `mainMenu`, and serves the navigation as a provider of
 * views. Showing a page packs its name, props and options into a NavigationUri; GetViewAsync later
 * finds the registration again by that name. Menu entries are read on the script thread and built
 * on the UI thread. NotifyMenuNavigationStartedAsync arms a flag that the next page opened through
 * NavigateAsync or ShowOnlinePageAsync uses up to become the root. The page table is guarded by
 * pagesMutex_, and work on the screen goes through the view services.
 */
#include "script_api/views/CustomizingViewAndMenuServices.h"

#include "foundation/colors/ColorStyle.h"
#include "foundation/culture/ICultureService.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/records/DialogOption.h"
#include "foundation/texts/Texts.h"
#include "foundation/uris/UriUtils.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "navigation/online/IOnlinePageProvider.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/scanner/ICustomizingBarcode.h"
#include "platform/desktop/IPlatformServices.h"
#include "script_api/mainmenu/CustomizingMainMenuItem.h"
#include "script_api/views/ISearchStarter.h"
#include "script_api/views/ISnackbarButtonFactory.h"
#include "script_api/views/IUiFactory.h"
#include "scripting/errors/ScriptCallFailures.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/ShownValueLimits.h"

namespace Korvid {

namespace {

// Shared by GetViewAsync and FindPage, which throw it as different exception types: a plain one
// towards the navigation, a usage error towards the script.
QString NotRegisteredMessage(const QString& pageName) {
    return u"Custom Page '"_s + pageName + u"' is not registered. Please call 'registerPage' before using the Page."_s;
}

/// What a function does whose service the client was built without.
Task<> RejectUnavailableAsync(QString function) {
    throw JsApiInvalidUsageException(u"'"_s + function + u"' is not available in this version of the client."_s);
    // Never reached, but it makes the function a coroutine, so the exception is kept in the task
    // and comes out at the caller's co_await.
    co_return;
}

/// The script side hands the device functions to the platform module; this is what they do without it.
Task<> RejectWithoutPlatformAsync(QString function) {
    throw JsApiInvalidUsageException(u"'"_s + function + u"' needs the module platform/v1, which is not registered."_s);
    // As above, this turns the throw into a failed task, which the lambdas of the method table can
    // simply return.
    co_return;
}

// Under the shared-context key everything but a script array passes, even a script object. Under
// other keys a nested object or list is refused, while a null is accepted.
bool IsPlainProp(const QString& key, const Value& value) {
    if (key == QLatin1StringView(NavigationUriCustomizingPage::SharedContextWorkaroundKey)) {
        const JsObjectPtr object = AsJsObject(value);
        return !object || !object->IsArray();
    }
    return value.IsString() || value.IsNumber() || value.IsBool() || value.IsNull();
}

// Gathers the bad keys before throwing, so that one message names them together: for { a: 1, b:
// {}, c: [] } it lists "b, c".
void CheckProps(const ValueMap& props) {
    QStringList invalid;
    for (const auto& [key, value] : props)
        if (!IsPlainProp(key, value))
            invalid.append(key);
    if (!invalid.isEmpty())
        throw JsApiInvalidUsageException(u"props parameter must be an object with properties that only have the types "
                                         "string, number or boolean. The following properties have invalid types: "_s +
                                         Excerpt(invalid.join(u", "_s)) + u' ');
}

/// A target that is no `{ tabId }` with a text would open the page on its first tab without a word.
void CheckTarget(const std::optional<ValueMap>& options, const QString& function) {
    // Options without a target, or with a null one, are valid and leave the choice of tab to the
    // page.
    const Value* target = options ? options->Find("target") : nullptr;
    if (!target || target->IsNullOrUndefined())
        return;
    if (!target->IsMap())
        throw ScriptOptionException::Refusing(u"target"_s, u"an object { tabId }"_s, *target, function);
    const Value& tabId = target->AsMap()["tabId"];
    // The id is not converted: { tabId: 3 } is refused just as a target without a tabId is.
    if (!tabId.IsString())
        throw ScriptOptionException::Refusing(u"target.tabId"_s, u"the id of a tab"_s, tabId, function);
    if (tabId.AsString().isEmpty())
        throw ScriptOptionException(u"target.tabId"_s, u"the id of a tab"_s, u"an empty text"_s, function);
}

/// The address of an online page that a script gave; one that is none is the script's mistake.
QUrl OnlinePageAddress(const QString& uri) {
    try {
        return UriUtils::GetRelativeOrAbsoluteHttpUri(uri);
    } catch (const FormatException& refused) {
        throw JsApiInvalidUsageException(refused.Message());
    }
}

/// The props or options of a page's address, from the JSON text that a script's values were written into: an object,
/// or an empty map for none and for anything else. Each number was a double there, and stays one, where the reader
/// would keep an integer beyond 64 bits as a decimal, which no address can carry.
ValueMap ParseObject(const std::optional<QString>& json) {
    if (!json)
        return {};
    const std::optional<Value> parsed = TryParseJson(*json);
    ValueMap members;
    // A script's 1e20 is written as a 21-digit integer, which is beyond 64 bits and comes back as
    // a decimal; this turns it into a double again. An array or a bare number leaves the map
    // empty.
    if (parsed && parsed->IsMap())
        for (const auto& [key, value] : parsed->AsMap())
            members.Append(key, value.IsDecimal() ? Value(value.AsDouble()) : value);
    return members;
}

/// `place` names the option in a refusal, as "options[2]" or "cancel": a button without a caption would resolve the
/// dialog with nothing to tell it from the others.
DialogOption ReadDialogOption(const JsObjectPtr& option, const QString& place) {
    const QString expected = u"an object { id, name, color }"_s;
    if (!option)
        throw ScriptOptionException(place, expected, u"null or undefined"_s, u"showDialogAsync"_s);
    if (option->IsArray() || option->IsFunction())
        throw ScriptOptionException(place, expected, option->IsArray() ? u"an array"_s : u"a function"_s,
                                    u"showDialogAsync"_s);
    // The name is checked as a raw value before the typed read below, so that a name which is no
    // text is refused with the option's place, such as "options[2].name".
    const Value nameValue = option->GetProperty("name");
    if (!nameValue.IsString())
        throw ScriptOptionException::Refusing(place + u".name"_s, u"a text"_s, nameValue, u"showDialogAsync"_s);
    Value id; // Scripts give a text or a number.
    QString name;
    std::optional<QString> color;
    option->GetProperties("id", id, "name", name, "color", color);
    // An id that is null or undefined becomes an empty text. A color that was not given is parsed
    // as an empty text, with Primary as the fallback.
    return {.Caption = name,
            .Id = id.IsNullOrUndefined() ? QString() : id.ToString(),
            .Color = ParseColorStyle(color.value_or(QString()), ColorStyle::Primary)};
}

} // namespace

// Registration hands out a shared pointer to the service, which does not exist yet while the
// constructor runs. Other methods call shared_from_this, so the service must be owned by a shared
// pointer from the start.
std::shared_ptr<CustomizingViewAndMenuServices> CustomizingViewAndMenuServices::Create(Dependencies dependencies) {
    auto service = std::make_shared<CustomizingViewAndMenuServices>(std::move(dependencies));
    service->dependencies_.Navigation->RegisterMainViewContentProvider(service);
    return service;
}

CustomizingViewAndMenuServices::CustomizingViewAndMenuServices(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

// Disposes the entries directly, because the route of ResetAsync needs shared_from_this, which can
// no longer be used once destruction has begun.
CustomizingViewAndMenuServices::~CustomizingViewAndMenuServices() {
    for (const auto& item : menuItems_.Get())
        std::static_pointer_cast<CustomizingMainMenuItem>(item)->Dispose();
}

std::vector<ScriptModule> CustomizingViewAndMenuServices::ProvidedInterfaces() {
    using Self = CustomizingViewAndMenuServices;
    // The names are what the wrapper script calls and must stay in step with it. Both spellings of
    // the barcode search lead to the same method. The entries with a lambda take no arguments and
    // always fail, naming the function that the script called.
    ScriptModule views{
        .Name = u"views"_s,
        .Wrapper = u":/script_api/views/views.js"_s,
        .Methods = {
            {"RegisterPage", this, &Self::RegisterPage},
            {"ShowPageAsync", this, &Self::ShowPageAsync},
            {"CreatePageUri", this, &Self::CreatePageUri},
            {"ReturnToPageByUriAsync", this, &Self::ReturnToPageByUriAsync},
            {"CallPhoneNumberAsync", [] { return RejectWithoutPlatformAsync(u"callPhoneNumberAsync"_s); }},
            {"NavigateToAddressAsync", [] { return RejectWithoutPlatformAsync(u"navigateToAddressAsync"_s); }},
            {"SendEmailAsync", [] { return RejectWithoutPlatformAsync(u"sendEmailAsync"_s); }},
            {"ShowSnackbar", this, &Self::ShowSnackbar},
            {"ShowOnlinePageAsync", this, &Self::ShowOnlinePageAsync},
            {"ShowOnlinePageInSystemBrowserAsync", this, &Self::ShowOnlinePageInSystemBrowserAsync},
            {"OpenAppByUriAsync", [] { return RejectWithoutPlatformAsync(u"openAppByUriAsync"_s); }},
            {"ShowSelectionDialogAsync", this, &Self::ShowSelectionDialogAsync},
            {"ShowDialogAsync", this, &Self::ShowDialogAsync},
            {"GetDeviceInfoAsync", [] { return RejectWithoutPlatformAsync(u"getDeviceInfoAsync"_s); }},
            {"ScanBarcodeAsync", this, &Self::ScanBarcodeAsync},
            {"ScanBarcodeAndShowResultAsync", this, &Self::ScanBarcodeAndShowResultAsync},
            {"StartSearch", this, &Self::StartSearchAsync},
            {"StartSearchWithBarcodeScanner", this, &Self::StartSearchWithBarcodeScannerAsync},
            {"StartSearchWithBarcodeScannerAsync", this, &Self::StartSearchWithBarcodeScannerAsync},
        }};
    ScriptModule mainMenu{.Name = u"mainMenu"_s,
                          .Wrapper = u":/script_api/mainmenu/mainMenu.js"_s,
                          .Methods = {{"RegisterMainMenuItem", this, &Self::RegisterMainMenuItemAsync}}};
    // Moved in one by one, since an initializer list would copy both modules with their method
    // tables.
    std::vector<ScriptModule> modules;
    modules.push_back(std::move(views));
    modules.push_back(std::move(mainMenu));
    return modules;
}

Task<> CustomizingViewAndMenuServices::ResetAsync() {
    {
        // The inner scope releases the mutex before the co_await below. A std::mutex must be
        // unlocked by the thread that locked it, and a coroutine may resume on another.
        const std::scoped_lock lock(pagesMutex_);
        registeredPages_.clear();
    }
    // The entries registered after the reset count from 0 again.
    currentMenuItemPosition_ = 0;
    // Keeps the service alive until the UI thread has done its part, even if its other owners let
    // go of it meanwhile.
    const auto self = shared_from_this();
    co_await dependencies_.Views->RunOnUiThreadAsync([self] {
        // Each entry is disposed while the list still holds it; only then is the list emptied.
        for (const auto& item : self->menuItems_.Get())
            std::static_pointer_cast<CustomizingMainMenuItem>(item)->Dispose();
        self->menuItems_.Set({});
    });
}

// Pages, menu entries and the position counter all stay as they are over a hot reload.
Task<> CustomizingViewAndMenuServices::ResetForHotReloadAsync() {
    return {};
}

// Must match the cases of GetViewAsync, which throws for every other type.
QList<NavigationPageType> CustomizingViewAndMenuServices::GetSupportedTypes() const {
    return {NavigationPageType::Page, NavigationPageType::ErrorPage};
}

Task<std::shared_ptr<INavigationView>> CustomizingViewAndMenuServices::GetViewAsync(NavigationUri uri) {
    switch (uri.Action()) {
    case NavigationPageType::Page: {
        const QString name = NavigationUriCustomizingPage::GetPageName(uri);
        std::optional<JsPageDescription> page;
        {
            // The description is copied out under the lock, because ResetAsync may clear the table
            // while the view is being made and would leave an iterator dangling.
            const std::scoped_lock lock(pagesMutex_);
            if (const auto found = registeredPages_.constFind(name); found != registeredPages_.cend())
                page = *found;
        }
        // ShowPageAsync has already checked the name, but the navigation can arrive here later,
        // for example after a reset has emptied the table.
        if (!page)
            throw Exception(NotRegisteredMessage(name));
        co_return co_await dependencies_.UiFactory->GetViewAsync(std::move(uri), std::move(*page));
    }
    case NavigationPageType::ErrorPage: {
        // The address itself carries the failure, as ShowFailureOnErrorPageAsync put it there, so
        // the error page needs no state in this service.
        const auto details = NavigationUriCustomizingError::GetMessageDetails(uri);
        co_return co_await dependencies_.UiFactory->GetErrorPageAsync(
            details.Message, details.Description, details.Code, NavigationUriCustomizingError::GetException(uri));
    }
    default:
        throw Exception(u"Navigation parameter of type '%1' is not supported by the customizing engine."_s.arg(
            NameOf(uri.Action())));
    }
}

QList<std::shared_ptr<IMainMenuItem>> CustomizingViewAndMenuServices::MenuItems() const {
    return menuItems_.Get();
}

void CustomizingViewAndMenuServices::RegisterPage(QString pageName, JsObjectPtr generator, JsFunctionPtr preprocessing,
                                                  std::optional<JsObjectPtr> options) {
    const std::scoped_lock lock(pagesMutex_);
    // Check and insertion happen under one lock, so two registrations of the same name cannot both
    // pass. The first one stays.
    if (registeredPages_.contains(pageName))
        throw ArgumentException(u"A page named '"_s + pageName + u"' is already registered."_s);
    // Options that were left out are stored as a null object, the same as options given as null.
    registeredPages_.insert(pageName, {.CustomPageGenerator = std::move(generator),
                                       .Preprocessing = std::move(preprocessing),
                                       .Options = options.value_or(nullptr)});
}

// Returns a copy, so the caller needs no lock. ShowPageAsync and ReturnToPageByUriAsync ignore the
// result and call it just for its exception on an unknown name.
JsPageDescription CustomizingViewAndMenuServices::FindPage(const QString& pageName) const {
    const std::scoped_lock lock(pagesMutex_);
    const auto found = registeredPages_.constFind(pageName);
    if (found == registeredPages_.cend())
        throw JsApiInvalidUsageException(NotRegisteredMessage(pageName));
    return *found;
}

Task<> CustomizingViewAndMenuServices::ShowPageAsync(QString pageName, std::optional<JsObjectPtr> props,
                                                     std::optional<JsObjectPtr> options) {
    std::exception_ptr failure;
    try {
        // Fails before anything is navigated, so the script learns of an unregistered page from
        // its own call.
        FindPage(pageName);
        // Props that are absent or null count as an empty map, which passes the check.
        const ValueMap propsMap = props && *props ? (*props)->ToDictionary() : ValueMap();
        CheckProps(propsMap);
        std::optional<ValueMap> optionsMap;
        // Options such as a filter are trees, which the target keeps as values.
        if (options && *options) {
            // An array has no member names and ends in the refusal below, while a nested value
            // such as { filter: { a: 1 } } is kept whole. Props, by contrast, must be flat.
            const Value tree = (*options)->ToPlainValue();
            if (!tree.IsMap())
                throw JsApiInvalidUsageException(u"options parameter must be an object"_s);
            optionsMap = tree.AsMap();
        }
        CheckTarget(optionsMap, u"showPageAsync"_s);
        NavigationUriBuilder builder(NavigationPageType::Page);
        NavigationUriCustomizingPage::SetPageName(builder, pageName);
        NavigationUriCustomizingPage::SetProps(builder, propsMap);
        NavigationUriCustomizingPage::SetOptions(builder, optionsMap);
        // Comes after all the checks, since NavigateAsync uses up the menu's root flag: a refused
        // call leaves it for the next page.
        co_await NavigateAsync(builder.Create());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The failure is logged and then passed on, so the script's promise is rejected.
        // ShowOnlinePageAsync differs: it shows the error page and completes normally.
        LogScriptCallFailure(failure, u"showPageAsync"_s, LogLevel::Fatal);
        std::rethrow_exception(failure);
    }
}

// The flag is taken before the hop to the UI thread, in the order of the calls. If a menu callback
// shows pages A and then B, A replaces the root and B is opened by a normal navigation.
Task<> CustomizingViewAndMenuServices::NavigateAsync(NavigationUri target) {
    // The first page that a menu entry's callback opens becomes the entry's root.
    const bool asRoot = TakeMenuRoot();
    co_await dependencies_.Views->RunOnUiThreadAsync(
        [navigation = dependencies_.Navigation, target = std::move(target), asRoot]() {
            return asRoot ? navigation->NavigateToRootAsync(target, std::nullopt, false)
                          : navigation->NavigateToAsync(target);
        });
}

Task<> CustomizingViewAndMenuServices::StartSearchAsync(JsSnapshot props) {
    // RejectUnavailableAsync always throws, so the null service is never used below.
    if (!dependencies_.Search)
        co_await RejectUnavailableAsync(u"startSearch"_s);
    // The lambda holds its own shared pointer to the search starter and does not depend on this
    // service living until it runs.
    co_await dependencies_.Views->RunOnUiThreadAsync(
        [search = dependencies_.Search, props = std::move(props)] { return search->StartSearchAsync(props); });
}

Task<> CustomizingViewAndMenuServices::StartSearchWithBarcodeScannerAsync(JsSnapshot props) {
    if (!dependencies_.Search)
        co_await RejectUnavailableAsync(u"startSearchWithBarcodeScanner"_s);
    co_await dependencies_.Views->RunOnUiThreadAsync([search = dependencies_.Search, props = std::move(props)] {
        return search->StartSearchWithBarcodeScannerAsync(props);
    });
}

// Goes straight to the barcode service without a hop to the UI thread, unlike the search functions
// above.
Task<Undefinable<QString>> CustomizingViewAndMenuServices::ScanBarcodeAsync(JsSnapshot options) {
    if (!dependencies_.Barcode)
        co_await RejectUnavailableAsync(u"scanBarcodeAsync"_s);
    co_return co_await dependencies_.Barcode->ScanBarcodeAsync(std::move(options));
}

Task<> CustomizingViewAndMenuServices::ScanBarcodeAndShowResultAsync(JsSnapshot options) {
    if (!dependencies_.Barcode)
        co_await RejectUnavailableAsync(u"scanBarcodeAndShowResultAsync"_s);
    co_await dependencies_.Barcode->ScanBarcodeAndShowResultAsync(std::move(options));
}

// Only builds the address. Whether the page is registered is not checked here, but when the
// address is used. `function` is the name that a refusal of the target shows to the script.
QString CustomizingViewAndMenuServices::CreatePageUri(QString pageName, std::optional<QString> propsJson,
                                                      std::optional<QString> optionsJson, QString function) {
    NavigationUriBuilder builder(NavigationPageType::Page);
    NavigationUriCustomizingPage::SetPageName(builder, pageName);
    NavigationUriCustomizingPage::SetProps(builder, ParseObject(propsJson));
    std::optional<ValueMap> options;
    // Absent options stay absent, whereas a text that holds no JSON object becomes an empty map.
    if (optionsJson)
        options = ParseObject(optionsJson);
    CheckTarget(options, function);
    NavigationUriCustomizingPage::SetOptions(builder, options);
    const NavigationUri target = builder.Create();
    // Asked of the finished address rather than of the props, so the answer comes from the same
    // reader that is used when the page is opened.
    if (NavigationUriCustomizingPage::GetIncludesSharedContextWorkaround(target))
        throw JsApiInvalidUsageException(
            u"Navigation uris do not support shared context workaround. Use showPage instead"_s);
    return target.Uri();
}

Task<> CustomizingViewAndMenuServices::ReturnToPageByUriAsync(QUrl uri) {
    // Fully encoded, so that escapes such as %20 remain in the text that is parsed as a navigation
    // address.
    const QString text = uri.toString(QUrl::FullyEncoded);
    std::optional<NavigationUri> target;
    try {
        // A malformed text leaves `target` empty and so gets the same refusal as a well-formed
        // address of another type, such as an error page.
        target = NavigationUri::Wrap(text);
    } catch (const FormatException&) {
    }
    if (!target || target->Action() != NavigationPageType::Page)
        throw JsApiInvalidUsageException(u"Invalid navigationUri '"_s + Excerpt(text));
    // A page that is not registered is refused before the UI thread is involved. Returning to a
    // page does not use up the menu's root flag.
    FindPage(NavigationUriCustomizingPage::GetPageName(*target));
    co_await dependencies_.Views->RunOnUiThreadAsync(
        [navigation = dependencies_.Navigation, target = std::move(*target)] {
            return navigation->ReturnToAsync(target);
        });
}

void CustomizingViewAndMenuServices::ShowSnackbar(QString message, std::optional<JsObjectPtr> options,
                                                  std::optional<JsObjectPtr> action) {
    message = ShownValueLimits::CutText(std::move(message), u"'message' of showSnackbar"_s);
    // Both kinds take the same turns to the screen, so that they come in the order the script asked for them: a
    // button is made on the UI thread first.
    if (!action || !*action) {
        // The small size applies only to a bar without a button; with an action this option is not
        // read.
        const bool smallSize = options && *options && (*options)->GetOr("smallSize", false);
        // The call returns without waiting for the bar, so a failure to show it does not reach the
        // script.
        dependencies_.Views->BeginRunOnUiThread([views = dependencies_.Views, message = std::move(message), smallSize] {
            views->ShowSnackbar(message, smallSize);
        });
        return;
    }
    // A null `actionAsync` is not refused here. It comes up when the button is pressed, where
    // RunSnackbarActionAsync throws for it.
    QString text;
    JsFunctionPtr actionAsync;
    std::optional<QString> colorStyle;
    (*action)->GetProperties("text", text, "actionAsync", actionAsync, "colorStyle", colorStyle);
    // The two fallbacks differ: without a colorStyle the button is Primary, while a given text is
    // parsed with General as its fallback.
    const ColorStyle style = colorStyle ? ParseColorStyle(*colorStyle, ColorStyle::General) : ColorStyle::Primary;
    // The button is built on the UI thread, where it lives.
    dependencies_.Views->BeginRunOnUiThread([dependencies = dependencies_, message = std::move(message),
                                             text = std::move(text), actionAsync = std::move(actionAsync), style] {
        // The callback holds the services weakly, so a button that stays around does not keep them
        // alive. The script function is held strongly, as the button needs it for every press.
        auto button = dependencies.SnackbarButtons->CreateButton(
            text, style,
            [actionAsync, views = std::weak_ptr(dependencies.Views),
             navigation = std::weak_ptr(dependencies.Navigation)] {
                return RunSnackbarActionAsync(actionAsync, views, navigation);
            });
        dependencies.Views->ShowSnackbar(message, std::move(button));
    });
}

Task<bool> CustomizingViewAndMenuServices::RunSnackbarActionAsync(JsObjectPtr action,
                                                                  std::weak_ptr<IViewServices> views,
                                                                  std::weak_ptr<INavigationManager> navigation) {
    // The exception is carried out of the try block because C++ does not allow a co_await inside a
    // catch handler, and showing the error page needs one.
    std::exception_ptr failure;
    try {
        // Thrown inside the try block, so a null action ends on the error page like an action that
        // fails.
        if (!action)
            throw JsApiInvalidUsageException(u"The snackbar's action has no 'actionAsync'."_s);
        co_await action->CallAsyncThisAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return true;
    // Either service may be gone by the time the action ends. Both are needed for the error page;
    // with one alone the failure is just logged. Each path logs it once, since
    // ShowFailureOnErrorPageAsync does so itself.
    const auto liveViews = views.lock();
    const auto liveNavigation = navigation.lock();
    if (liveViews && liveNavigation)
        co_await ShowFailureOnErrorPageAsync(liveViews, liveNavigation, failure, u"showSnackbar"_s);
    else
        LogScriptCallFailure(failure, u"showSnackbar"_s, LogLevel::Fatal);
    // The bar stays up, and the user who comes back from the error page can try again.
    co_return false;
}

// The entries go to the dialog in a fixed order: the options, then cancel, then destruction. The
// script gets the caption of the chosen one back.
Task<std::optional<QString>> CustomizingViewAndMenuServices::ShowSelectionDialogAsync(
    QString title, QList<QString> options, std::optional<QString> cancel, std::optional<QString> destruction) {
    title = ShownValueLimits::CutText(std::move(title), u"'title' of showSelectionDialogAsync"_s);
    QList<DialogOption> entries;
    for (const QString& option :
         ShownValueLimits::CutList(std::move(options), u"'texts' of showSelectionDialogAsync"_s))
        entries.append({.Caption = option});
    // An empty caption counts as no button, here and for the destruction entry below.
    if (cancel && !cancel->isEmpty())
        entries.append({.Caption = *cancel, .IsCancel = true});
    if (destruction && !destruction->isEmpty())
        entries.append({.Caption = *destruction, .IsDestruction = true});
    const std::optional<DialogOption> chosen =
        co_await dependencies_.Views->ShowSelectionDialogAsync(std::move(title), QString(), std::move(entries));
    // No choice gives an empty optional, which the caller can tell from an entry whose caption is
    // an empty text.
    co_return chosen ? std::optional(chosen->Caption) : std::nullopt;
}

Task<std::optional<QString>> CustomizingViewAndMenuServices::ShowDialogAsync(QString title,
                                                                             std::optional<QString> message,
                                                                             QList<JsObjectPtr> options,
                                                                             std::optional<JsObjectPtr> cancel) {
    title = ShownValueLimits::CutText(std::move(title), u"'title' of showDialogAsync"_s);
    if (message)
        message = ShownValueLimits::CutText(std::move(*message), u"'message' of showDialogAsync"_s);
    QList<DialogOption> entries;
    // The list is cut before it is read, so an entry that falls away is not checked either.
    options = ShownValueLimits::CutList(std::move(options), u"'options' of showDialogAsync"_s);
    // The index goes into the refusal: a bad third entry is reported as "options[2]".
    for (qsizetype index = 0; index < options.size(); ++index)
        entries.append(ReadDialogOption(options[index], Format("options[{}]", index)));
    // A null `cancel` means no such button, while a null among the options is refused by
    // ReadDialogOption.
    if (cancel && *cancel) {
        DialogOption entry = ReadDialogOption(*cancel, u"cancel"_s);
        entry.IsCancel = true;
        entries.append(std::move(entry));
    }
    const std::optional<DialogOption> chosen = co_await dependencies_.Views->ShowSelectionDialogAsync(
        std::move(title), message.value_or(QString()), std::move(entries));
    // The script receives the name of the chosen entry, because ReadDialogOption puts the name
    // into the caption.
    co_return chosen ? std::optional(chosen->Caption) : std::nullopt;
}

Task<> CustomizingViewAndMenuServices::ShowOnlinePageAsync(QString uri, std::optional<QString> title) {
    std::exception_ptr failure;
    try {
        // Checked inside the try block, so an unavailable service also ends on the error page.
        if (!dependencies_.OnlinePages)
            co_await RejectUnavailableAsync(u"showOnlinePageAsync"_s);
        // Read before the root is taken: an address that is refused opens no page, so the next one is the root.
        QUrl address = OnlinePageAddress(uri);
        // The header shows it, and the page's address keeps it for a restore.
        QString shownTitle = ShownValueLimits::CutText(title.value_or(QString()), u"'title' of showOnlinePageAsync"_s);
        // The first page that a menu entry's callback opens becomes the entry's root.
        const bool asRoot = TakeMenuRoot();
        co_await dependencies_.Views->RunOnUiThreadAsync(
            [pages = dependencies_.OnlinePages, address = std::move(address), title = std::move(shownTitle), asRoot] {
                return pages->ShowOnlinePageAsync(address, title, asRoot);
            });
    } catch (...) {
        failure = std::current_exception();
    }
    // After the error page is shown the call completes normally, so the script does not see the
    // failure. This stands outside the catch handler because a co_await is not allowed there.
    if (failure)
        co_await ShowFailureOnErrorPageAsync(dependencies_.Views, dependencies_.Navigation, failure,
                                             u"showOnlinePageAsync"_s);
}

Task<> CustomizingViewAndMenuServices::ShowOnlinePageInSystemBrowserAsync(QString uri) {
    std::exception_ptr failure;
    try {
        if (!dependencies_.OnlinePages)
            co_await RejectUnavailableAsync(u"showOnlinePageInSystemBrowserAsync"_s);
        // Leading slashes are dropped before the address is read: "//abc" becomes "abc". A text of
        // slashes alone becomes empty and is left to the address check.
        qsizetype start = 0;
        while (start < uri.size() && uri[start] == u'/')
            ++start;
        // The address is built in the capture, before the hop, so a refusal is caught by this try
        // block. The root flag is left alone, as the page opens outside the client.
        co_await dependencies_.Views->RunOnUiThreadAsync(
            [pages = dependencies_.OnlinePages, address = OnlinePageAddress(uri.mid(start))] {
                return pages->ShowOnlinePageInSystemBrowserAsync(address);
            });
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await ShowFailureOnErrorPageAsync(dependencies_.Views, dependencies_.Navigation, failure,
                                             u"showOnlinePageInSystemBrowserAsync"_s);
}

Task<> CustomizingViewAndMenuServices::ShowFailureOnErrorPageAsync(std::shared_ptr<IViewServices> views,
                                                                   std::shared_ptr<INavigationManager> navigation,
                                                                   std::exception_ptr error, QString function) {
    // Logged first, so the failure is on record even if the navigation to the error page fails
    // too.
    LogScriptCallFailure(error, function, LogLevel::Fatal);
    NavigationUriBuilder builder(NavigationPageType::ErrorPage);
    NavigationUriCustomizingError::SetException(builder, error);
    // Navigates directly and not through NavigateAsync, so a pending root flag remains: the error
    // page is put on top, and the next page from the menu callback can still become the root.
    co_await views->RunOnUiThreadAsync([navigation = std::move(navigation), target = builder.Create()] {
        return navigation->NavigateToAsync(target);
    });
}

Task<> CustomizingViewAndMenuServices::RegisterMainMenuItemAsync(JsObjectPtr item) {
    // Read here, on the script thread, since the menu reads the entry on the UI thread and must not wait.
    MainMenuItemValues values =
        MainMenuItemValues::Read(*item, dependencies_.Platform->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop());
    // Taken before the hop to the UI thread, so positions follow the order of registration: the
    // first entry gets 0, the second 1, however the UI work is scheduled.
    const int position = currentMenuItemPosition_++;
    const auto self = shared_from_this();
    // The list is extended on the UI thread, the same one on which ResetAsync empties it. The
    // lambda is mutable because it moves the item and its values into the entry, and so must run
    // only once.
    co_await dependencies_.Views->RunOnUiThreadAsync(
        [self, item = std::move(item), values = std::move(values), position]() mutable {
            self->menuItems_.Add(CustomizingMainMenuItem::Create({.Owner = self,
                                                                  .Navigation = self->dependencies_.Navigation,
                                                                  .Views = self->dependencies_.Views,
                                                                  .Cultures = self->dependencies_.Cultures},
                                                                 std::move(item), std::move(values), position));
        });
}

// The slot is taken for as long as someone holds the guard from NotifyMenuNavigationStartedAsync,
// so no free permit means that a menu callback is still running.
bool CustomizingViewAndMenuServices::IsMenuNavigationActive() const {
    return menuNavigationActive_.AvailablePermits() == 0;
}

// The order matters: the exchange runs only while a callback is active, so a page opened at
// another time does not clear the flag. Being atomic, it gives true to just one of several
// simultaneous calls; three pages in one callback get true, false, false.
bool CustomizingViewAndMenuServices::TakeMenuRoot() {
    return IsMenuNavigationActive() && menuRootPending_.exchange(false);
}

// The caller must keep the returned guard until the entry's callback has ended, since releasing it
// frees the slot and ends the root handling. A second press waits here for the first.
Task<AsyncLockGuard> CustomizingViewAndMenuServices::NotifyMenuNavigationStartedAsync() {
    const auto self = shared_from_this();
    const CancellationSource patience;
    // The token serves only as a time limit on the wait; the callback that holds the slot is not
    // cancelled by it.
    patience.CancelAfter(MenuCallbackWaitLimit);
    // Stays empty when the wait runs out. The press then goes ahead without owning the slot, and
    // dropping this guard does not release the one that the earlier callback holds.
    AsyncLockGuard active;
    try {
        active = co_await menuNavigationActive_.AcquireAsync(patience.Token());
    } catch (const OperationCanceledException&) {
        // The slot stays taken by the callback before, so the first page of this one still becomes the root.
        Log::LogError("A main menu entry's callback has not finished after {} seconds; the next press goes ahead.",
                      MenuCallbackWaitLimit.count());
        if (dependencies_.Views)
            dependencies_.Views->ShowSnackbar(Texts::General(u"MenuEntryStillBusy"_s));
    }
    // Set only after the wait, so that the callback before cannot use up the root of this press
    // while it is still queued.
    menuRootPending_ = true;
    co_return active;
}

} // namespace Korvid
