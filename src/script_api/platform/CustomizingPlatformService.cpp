/*
 * Lets scripts dial numbers, write mails, open maps and other applications, query device and
 * version facts, and set two switches of the application configuration. Script arguments are
 * checked or reshaped here and then handed to the platform services, while sign-in data, version
 * lists and configuration are reached through the UI executor. Failures surface in different ways:
 * dialling and map navigation log them and end normally, opening an application turns a failed
 * launch into false, and mail errors as well as a refused address reach the caller. The
 * configuration switches outlive a single script package, so ResetAsync has to undo what
 * SetAppConfig changed.
 */
#include "script_api/platform/CustomizingPlatformService.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/device/DeviceAndDisplayUtils.h"
#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"
#include "navigation/IViewServices.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/files/IFileManager.h"
#include "scripting/errors/ScriptCallFailures.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid {
namespace {

/// The code that keeps the caller's number from the other side.
constexpr auto SuppressCallerId = u"#31#";

/// A member of the JSON object compared as the JSON reader of the configuration compares names: in any case.
Value MemberOf(const Value& object, const QString& name) {
    // The scan returns the first key that matches, so of two keys differing only in case the map's
    // order decides. A name that is not found gives a default Value, which SetAppConfig takes as
    // "not set".
    for (const auto& [key, value] : object.MapOrEmpty())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// Accepts a name in its exact case or its index as text: "OSDependent" and "1" give the same
// behavior. "Default" is matched by name only, and anything else, such as "osdependent" or "4",
// gives no value, leaving the fallback to the caller.
std::optional<QuickActionBarBehavior> ParseBehavior(const QString& text) {
    // The position in this array is cast straight to the enum, so the order here must stay that of
    // QuickActionBarBehavior's values.
    constexpr const char16_t* Names[] = {u"ForceFAB", u"OSDependent", u"ScreenSizeDependent", u"TestMode"};
    for (int value = 0; value < int(std::size(Names)); ++value)
        if (text == QStringView(Names[value]))
            return QuickActionBarBehavior(value);
    if (text == u"Default")
        return QuickActionBarBehavior::Default;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber && number >= 0 && number < int(std::size(Names)))
        return QuickActionBarBehavior(number);
    return std::nullopt;
}

// Blank entries are skipped, so a list of blanks gives no recipients. An address that CheckAddress
// rejects throws out of the loop, and SendEmailAsync then drops the whole mail rather than the one
// recipient.
QList<MailRecipient> RecipientsOf(const QStringList& addresses) {
    QList<MailRecipient> recipients;
    for (const QString& address : addresses)
        if (!address.trimmed().isEmpty()) {
            MailRecipient::CheckAddress(address.trimmed());
            recipients.append({address.trimmed(), address.trimmed()});
        }
    return recipients;
}

} // namespace

CustomizingPlatformService::CustomizingPlatformService(std::shared_ptr<IPlatformServices> platform,
                                                       std::shared_ptr<IAuthenticationManager> authentication,
                                                       std::shared_ptr<IViewServices> views,
                                                       std::shared_ptr<IFileManager> files, Options options)
    : platform_(std::move(platform)),
      authentication_(std::move(authentication)),
      views_(std::move(views)),
      options_(std::move(options)),
      guard_(ScriptPathGuard::ApplicationFolders(files->ApplicationDataPath())) {}

// The method entries hold a bare `this`, which does not keep the service alive: it must outlive
// the modules returned here.
std::vector<ScriptModule> CustomizingPlatformService::ProvidedInterfaces() {
    using Self = CustomizingPlatformService;
    return {{.Name = u"platform"_s,
             .Wrapper = u":/script_api/platform/platform.js"_s,
             .Methods = {
                 {"CallPhoneNumberAsync", this, &Self::CallPhoneNumberAsync},
                 {"SendEmailAsync", this, &Self::SendEmailAsync},
                 {"NavigateToAddressAsync", this, &Self::NavigateToAddressAsync},
                 {"OpenAppByUriAsync", this, &Self::OpenAppByUriAsync},
                 {"GetDeviceInfoAsync", this, &Self::GetDeviceInfoAsync},
                 {"GetVersionInfoAsync", this, &Self::GetVersionInfoAsync},
                 {"SetAppConfig", this, &Self::SetAppConfig},
             }}};
}

// Only the ASCII digits survive, plus a "+" if it is the very first character: "+49 (30) 12" is
// dialled as "+493012", and with `suppressNumber` as "#31#+493012".
Task<> CustomizingPlatformService::CallPhoneNumberAsync(QString number, JsSnapshot options) {
    try {
        QString digits;
        for (const QChar character : number)
            if (character >= u'0' && character <= u'9')
                digits.append(character);
        if (digits.isEmpty())
            throw JsApiInvalidUsageException(Format("'{}' has no digits to dial.", Excerpt(number)));
        const QString prefix = number.startsWith(u'+') ? u"+"_s : QString();
        QString suppression;
        if (options &&
            FromScript<std::optional<bool>>(options->GetProperty("suppressNumber"), "suppressNumber").value_or(false))
            suppression = QString::fromUtf16(SuppressCallerId);
        co_await platform_->CallPhoneAsync(suppression + prefix + digits);
    } catch (...) {
        // Also catches the exception thrown above for a number without digits, so the script sees
        // the call end normally in either case.
        LogScriptCallFailure(std::current_exception(), u"callPhoneNumberAsync"_s);
    }
}

Task<> CustomizingPlatformService::SendEmailAsync(QString subject, QString body, std::optional<QStringList> toAddress,
                                                  std::optional<QStringList> ccAddress) {
    MailDraft draft{.Subject = subject, .Body = body};
    // Both lists are checked before the draft goes to the platform, so one bad address in either
    // stops the mail. The exception carries the original one as its cause.
    try {
        draft.To = RecipientsOf(toAddress.value_or(QStringList()));
        draft.Cc = RecipientsOf(ccAddress.value_or(QStringList()));
    } catch (...) {
        throw JsApiInvalidUsageException(
            u"One of the addresses is not in a valid format: "_s +
                Excerpt((toAddress.value_or(QStringList()) + ccAddress.value_or(QStringList())).join(u", "_s)),
            std::current_exception());
    }
    // Outside the try block, so a failure of the platform is not reported as a badly formatted
    // address.
    co_await platform_->SendEmailAsync(std::move(draft));
}

Task<> CustomizingPlatformService::NavigateToAddressAsync(QString address) {
    if (address.isEmpty())
        Log::LogWarn("NavigateToAddressAsync is invalid: null or empty");
    try {
        QUrl location(u"geo:0,0"_s);
        // DecodedMode takes the address as plain text: a "%20" in it stays those three characters
        // instead of turning into a space.
        location.setQuery(u"q="_s + address, QUrl::DecodedMode);
        co_await platform_->NavigateToAsync(location);
    } catch (...) {
        Log::LogFatalException(std::current_exception());
    }
}

// Bad input and a path the guard refuses throw, because those checks come before the try block;
// only a failure of the launch itself becomes false.
Task<bool> CustomizingPlatformService::OpenAppByUriAsync(QString uri) {
    QUrl address(uri);
    // No application takes an address without a scheme: the desktop would be handed nothing to open.
    if (!address.isValid() || address.isRelative())
        throw JsApiInvalidUsageException(
            uri.isEmpty()
                ? u"The argument 'uri' of openAppByUriAsync must be an absolute address; it is an empty text."_s
                : Format("The argument 'uri' of openAppByUriAsync must be an absolute address such as "
                         "'other-app:open'; it is '{}'.",
                         Excerpt(uri)));
    // The application that opens a file reads it with all of this program's rights. The desktop opens the path of a
    // file address on this machine whatever host it names.
    if (address.isLocalFile())
        address = QUrl::fromLocalFile(guard_.Check(address.path()).Given());
    try {
        co_return co_await platform_->LaunchByUriAsync(address);
    } catch (...) {
        Log::LogFatalException(std::current_exception());
        co_return false;
    }
}

// Two steps on the UI thread: first the signed-in user is fetched, then the dictionary is built
// with a copy of that user. Without a user the name is an empty text.
Task<ValueMap> CustomizingPlatformService::GetDeviceInfoAsync() {
    const std::optional<AuthenticationUser> user = co_await Executor::Ui()->InvokeAsync(
        [authentication = authentication_] { return authentication->GetUserAsync(); });
    co_return co_await views_->RunOnUiThreadAsync([user, installId = options_.InstallId] {
        return DeviceAndDisplayUtils::GetDeviceInfosAsDictionary(*Service::DeviceConfiguration.Get(),
                                                                 DeviceFacts::OfThisDevice(), installId,
                                                                 user ? user->Username : QString(), false);
    });
}

Task<Value> CustomizingPlatformService::GetVersionInfoAsync() {
    // The version source is optional; without one the list is empty and both content fields below
    // are empty texts.
    const QList<VersionInfo> versions = options_.VersionInformation
                                            ? co_await Executor::Ui()->InvokeAsync(options_.VersionInformation)
                                            : QList<VersionInfo>();
    QString content;
    // The first entry with the id "content" wins. Its one version text fills both Version and
    // VersionName of the content part.
    for (const VersionInfo& version : versions)
        if (version.Id == u"content") {
            content = version.Version;
            break;
        }
    co_return ValueMap{{u"App"_s, ValueMap{{u"Version"_s, options_.Version}, {u"VersionName"_s, options_.VersionName}}},
                       {u"Content"_s, ValueMap{{u"Version"_s, content}, {u"VersionName"_s, content}}}};
}

// Each call sets both switches: a member left out, or a blank text for the whole configuration,
// puts that switch back to its default instead of keeping the earlier value.
void CustomizingPlatformService::SetAppConfig(QString serializedAppConfig) {
    const Value config = serializedAppConfig.trimmed().isEmpty() ? Value() : ParseJson(serializedAppConfig);
    const Value behaviorName = MemberOf(config, u"QuickActionBarConfig"_s);
    std::optional<QuickActionBarBehavior> behavior =
        behaviorName.IsNullOrUndefined() ? QuickActionBarBehavior::Default : ParseBehavior(behaviorName.ToString());
    if (!behavior) {
        Log::LogInfo("QuickActionBar behaviour set in the AppConfig could not be parsed, using default configuration.");
        behavior = QuickActionBarBehavior::Default;
    }
    const bool verifyDuplicatedIds = MemberOf(config, u"VerifyDuplicatedIds"_s).BoolOr(false);
    const std::shared_ptr<IApplicationConfiguration> configuration = Service::ApplicationConfiguration.Get();
    // Posted without waiting, so the method may return before the switches have changed. Parsing
    // is finished by then, and an exception from it leaves both as they were.
    Executor::Ui()->Post([configuration, behavior = *behavior, verifyDuplicatedIds] {
        configuration->SetActionBarBehavior(behavior);
        configuration->SetVerifyDuplicatedIdsSetting(verifyDuplicatedIds);
    });
}

Task<> CustomizingPlatformService::ResetAsync() {
    // The switches live as long as the client: left as they are, they would hold for a package that never set them.
    if (!Service::ApplicationConfiguration.IsSet())
        co_return;
    const std::shared_ptr<IApplicationConfiguration> configuration = Service::ApplicationConfiguration.Get();
    // Awaited, unlike the post in SetAppConfig, so the switches are reset by the time the task
    // ends.
    co_await Executor::Ui()->InvokeAsync([configuration] { configuration->Reset(); });
}

} // namespace Korvid
