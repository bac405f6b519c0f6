#include "packages/PackageInjector.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"
#include "framework/tasks/ApplicationClosing.h"
#include "framework/tasks/TaskCombinators.h"
#include "packages/IJsEngineInitialization.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "platform/files/IFileManager.h"
#include "platform/http/IHttpClient.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

namespace Korvid {

using namespace std::chrono_literals;

PackageInjector::PackageInjector(std::shared_ptr<ICustomizingEngine> engine, std::shared_ptr<IFileManager> files,
                                 std::shared_ptr<IHttpClient> http, Providers providers)
    : engine_(std::move(engine)), files_(std::move(files)), http_(std::move(http)), providers_(std::move(providers)) {}

Task<> PackageInjector::RegisterModulesAsync() {
    thread_.Check();
    // The script thread takes them in this order; waiting for each in turn would add a trip back to this thread,
    // which is busy with the first frames at this time of a start, for every module.
    std::vector<Task<>> registrations;
    for (const std::shared_ptr<ICustomizationInterfaceProvider>& provider : providers_())
        registrations.push_back(engine_->RegisterInterfacesAsync(provider));
    co_await WhenAll(std::move(registrations));
}

Task<> PackageInjector::ResetAsync() {
    thread_.Check();
    // The services are cleared one after the other, each awaiting; script work of the old engine that runs in between
    // would register again, and its page, menu entry or handler would outlive the package. So the old engine takes no
    // calls from here on. It cannot go first: a service may still call into it to clear its side.
    co_await engine_->StopTakingCallsAsync();
    for (const auto& provider : engine_->GetRegisteredInterfacesImplementations()) {
        if (const auto registry = std::dynamic_pointer_cast<IJsObjectRegistryImplementer>(provider))
            co_await registry->ResetAsync();
    }
    if (const std::exception_ptr error = co_await ErrorOf(engine_->ResetEngineAsync())) {
        // Stopping here would leave an engine without modules, which no later reset or injection would mend.
        Log::LogErrorException(error, u"Customizing initialization error"_s);
        EngineFailed.Raise(error);
    }
    hasInjected_ = false;
    co_await RegisterModulesAsync();
}

Task<> PackageInjector::InjectAsync(PackageFolders folders, std::optional<QString> additionalStartupCode) {
    thread_.Check();
    // Pages, menu entries and handlers of an earlier attempt would otherwise win over this one's.
    if (hasInjected_)
        co_await ResetAsync();
    InjectionStarted.Raise();
    Log::LogInfo("Launching javascript code execution");
    hasInjected_ = true;
    const Task<> steps = RunPackageCodeAsync(std::move(folders), std::move(additionalStartupCode));
    if (const std::exception_ptr error = co_await ErrorOf(steps)) {
        // The scripts' services go with the end of the run; the next start runs the package again.
        ApplicationClosing::ThrowIfClosing(error);
        Log::LogFatalException(error, u"The customizing could not be started."_s);
        std::rethrow_exception(error);
    }
}

Task<> PackageInjector::RunPackageCodeAsync(PackageFolders folders, std::optional<QString> additional) {
    const QString separator = folders.Package.startsWith(u"http"_s) ? u"/"_s : QString(QDir::separator());
    Log::LogDebug("Launching javascript code execution: Loading base code");
    co_await engine_->LoadCodeAsync(LoaderStatement(folders.Package + separator));
    Log::LogDebug("Launching javascript code execution: Loading configuration");
    co_await LoadConfigurationAsync(folders.ConfigurationFile);
    Log::LogDebug("Launching javascript code execution: Loading customizing code");
    co_await engine_->LoadCodeFromFileAsync(folders.StartupFile);
    if (additional) {
        Log::LogDebug("Launching javascript code execution: Loading additional base code");
        co_await engine_->LoadCodeAsync(*additional);
    }
    Log::LogDebug("Running initialization callbacks...");
    for (const auto& provider : engine_->GetRegisteredInterfacesImplementations()) {
        if (const auto initialization = std::dynamic_pointer_cast<IJsEngineInitialization>(provider))
            co_await initialization->PerformInitializationAsync();
    }
    Log::LogDebug("Javascript code up and running...");
}

Task<> PackageInjector::LoadConfigurationAsync(QString configurationFile) {
    thread_.Check();
    const Task<QString> reading = ReadConfigurationAsync(configurationFile);
    QString statement = u"_pageConfiguration = {}; "_s;
    if (const std::exception_ptr error = co_await ErrorOf(reading)) {
        Log::LogErrorException(error, Format("The configuration '{}' cannot be read.", configurationFile));
    } else if (!TryParseJson(reading.Result())) {
        Log::LogError("The configuration '{}' is no JSON; the pages get an empty one.", configurationFile);
    } else {
        // As data: the text is a string literal for JSON.parse, so nothing in it can run as code.
        statement = Format("_pageConfiguration = JSON.parse(\"{}\"); ", EncodeScriptString(reading.Result()));
    }
    if (const std::exception_ptr error = co_await ErrorOf(engine_->LoadCodeAsync(statement))) {
        Log::LogErrorException(error, u"The configuration could not be handed to the scripts."_s);
        co_await engine_->LoadCodeAsync(u"_pageConfiguration = {}; "_s);
    }
}

Task<QString> PackageInjector::ReadConfigurationAsync(QString configurationFile) {
    if (configurationFile.startsWith(u"http:"_s)) {
        http_->SetTimeout(24h);
        co_return co_await http_->GetStringAsync(QUrl(configurationFile));
    }
    co_return co_await files_->ReadAllTextFromFileAsync(configurationFile);
}

QString PackageInjector::LoaderStatement(const QString& packageLocation) {
    return u"\r\n                var setLoaderContext = function (context) {\r\n\t                context.p='"_s +
           EncodeScriptString(packageLocation) +
           u"';\r\n\t                global.webpack = context;\r\n                }"_s;
}

QString PackageInjector::EncodeScriptString(const QString& text) {
    QString encoded;
    encoded.reserve(text.size() + 16);
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'\b':
            encoded += u"\\b"_s;
            break;
        case u'\t':
            encoded += u"\\t"_s;
            break;
        case u'\n':
            encoded += u"\\n"_s;
            break;
        case u'\f':
            encoded += u"\\f"_s;
            break;
        case u'\r':
            encoded += u"\\r"_s;
            break;
        case u'"':
            encoded += u"\\\""_s;
            break;
        case u'\\':
            encoded += u"\\\\"_s;
            break;
        case u'\'':
        case u'<':
        case u'>':
        case u'&':
        case 0x85:
        case 0x2028:
        case 0x2029:
            encoded += Format("\\u{:04x}", int(character.unicode()));
            break;
        default:
            if (character.unicode() < 0x20)
                encoded += Format("\\u{:04x}", int(character.unicode()));
            else
                encoded += character;
        }
    }
    return encoded;
}

} // namespace Korvid
