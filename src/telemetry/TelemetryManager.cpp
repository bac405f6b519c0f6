/*
 * Sends usage events and errors to the channel only while the matching consent is on. Create wires
 * the parts in order: the metrics and the network extension, the stopwatches that feed the
 * metrics, the load of the stored consents, then the send loop. Work that depends on stored
 * consents awaits loaded_, and settingsMutex_ holds back saves until the load has ended. An event
 * is counted in TrackEvent, then waits in SendEventAsync for the user and passes a second consent
 * check. The stopwatches report by being destroyed, so letting go of one is what hands its time
 * on.
 */
#include "telemetry/TelemetryManager.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/PrivateLogLines.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/telemetry/TelemetryWatchStrings.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"
#include "platform/connectivity/IConnectivity.h"
#include "telemetry/IPendingCrashReports.h"
#include "telemetry/ITelemetryChannel.h"
#include "telemetry/LongTermAnalysis.h"
#include "telemetry/TelemetryAnalyticsWatch.h"
#include "telemetry/TelemetryNetworkExtension.h"
#include "telemetry/TelemetrySettings.h"

#include <QScopeGuard>

#include <boost/core/demangle.hpp>

namespace Korvid {
namespace {

const QString StartUpWatchName = TelemetryWatchStrings::WatchStartUpTimeName;
const QString RuntimeWatchName = TelemetryWatchStrings::WatchRunTimeName;
// Reserved: SendEventAsync fills this key in and refuses an event that brings its own.
const QString EnvironmentKey = u"environment"_s;

// Gives "host|description", with "--" for each part that is empty, so no signed-in user gives
// "--|--". Only the host of the instance's URL goes in, not its path or port.
QString EnvironmentOf(const std::optional<AuthenticationUser>& user) {
    const QString host = user ? user->InstanceUrl.host() : QString();
    const QString environment = user ? user->DescriptionOfSelectedAuthenticationEnvironment : QString();
    return (host.isEmpty() ? u"--"_s : host) + u'|' + (environment.isEmpty() ? u"--"_s : environment);
}

QString NameOf(UserConfirmation confirmation) {
    switch (confirmation) {
    case UserConfirmation::DontSend:
        return u"DontSend"_s;
    case UserConfirmation::Send:
        return u"Send"_s;
    case UserConfirmation::AlwaysSend:
        return u"AlwaysSend"_s;
    }
    // Reached only by a value outside the cases above; the log then shows an empty name.
    return {};
}

} // namespace

// A factory rather than a public constructor, because LoadSettingsAsync calls shared_from_this,
// which needs a shared_ptr to own the manager already.
std::shared_ptr<TelemetryManager> TelemetryManager::Create(Dependencies dependencies) {
    const std::shared_ptr<TelemetryManager> manager(new TelemetryManager(std::move(dependencies)));
    const std::weak_ptr<TelemetryManager> weak = manager;
    // The manager owns the metrics and the network extension, which keep these callbacks; a strong
    // pointer here would be a cycle that keeps all three alive.
    const auto send = [weak](const QString& name, const Properties& properties) {
        if (const auto self = weak.lock())
            self->TrackEvent(name, properties, {});
    };
    // A manager that is gone counts as tracking switched off.
    const auto isTracking = [weak] {
        const auto self = weak.lock();
        return self && self->IsTrackingEnabled();
    };
    manager->metrics_ =
        std::make_shared<LongTermAnalysis>(LongTermAnalysis::Dependencies{.Settings = manager->dependencies_.Settings,
                                                                          .Clock = manager->dependencies_.Clock,
                                                                          .IsTrackingEnabled = isTracking,
                                                                          .Send = send});
    manager->network_ = std::make_shared<TelemetryNetworkExtension>(TelemetryNetworkExtension::Dependencies{
        .Settings = manager->dependencies_.Settings,
        .Clock = manager->dependencies_.Clock,
        .IsTrackingEnabled = isTracking,
        .Send = send,
        .GetWatch = [metrics = std::weak_ptr(manager->metrics_)](const QString& name) {
            return std::make_unique<TelemetryAnalyticsWatch>(name, metrics);
        }});
    if (manager->dependencies_.Connectivity)
        manager->connectivityChanged_ = manager->dependencies_.Connectivity->ConnectivityChanged.Subscribe(
            [network = std::weak_ptr(manager->network_)](const ConnectivityChangedEventArgs& change) {
                if (const auto extension = network.lock())
                    extension->OnConnectivityChanged(change.NetworkAccess);
            });
    // Needs metrics_, which the watch takes as a weak pointer when it is built, so it cannot move
    // above the metrics' creation.
    manager->ReplaceRuntimeWatch(true);
    manager->startUpWatch_ = std::make_unique<TelemetryAnalyticsWatch>(StartUpWatchName, manager->metrics_);
    manager->startUpWatch_->Start();
    // Kept as a member, so that the send loop, the start-up time and the crash question can each
    // wait for the same load.
    manager->loaded_ = manager->LoadSettingsAsync();
    Detach(manager->loaded_);
    manager->sendLoopLog_ = RegisterWithIdentifier(manager->sendLoop_.Token(), u"TelemetryManager"_s);
    // Static and given only a weak pointer, so that the endless loop does not keep the manager
    // alive.
    Detach(SendLongTermAnalysisMetricsAsync(weak, manager->sendLoop_.Token()));
    return manager;
}

TelemetryManager::TelemetryManager(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

// Ends the loop's delay for a manager that is destroyed without NotifyApplicationClosed.
TelemetryManager::~TelemetryManager() {
    CancelWithStack(sendLoop_);
}

ITelemetryNetworkExtension& TelemetryManager::NetworkExtension() {
    return *network_;
}

// Holds settingsMutex_ to its end, so that a save started by a setter meanwhile writes after the
// load and not before it.
Task<> TelemetryManager::LoadSettingsAsync() {
    const auto self = shared_from_this();
    const auto guard = co_await settingsMutex_.LockAsync();
    std::optional<TelemetrySettings> stored;
    try {
        stored = co_await dependencies_.Settings->LoadSettingsAsync<TelemetrySettings>();
    } catch (...) {
        // The consents stay off, and the first choice replaces the file. Failing here would fail every wait for the
        // load, the send loop's included.
        Log::LogErrorException(std::current_exception(), u"The consents of crash and usage reports cannot be read"_s);
        co_return;
    }
    // Without a file the defaults stand in, but `stored` stays empty, which decides below whose
    // word counts for tracking.
    const TelemetrySettings settings = stored.value_or(TelemetrySettings());
    const UsageRecords others = co_await ReadOtherUsageRecordsAsync();
    // Usage is tracked only when no record says otherwise, as consent that is unclear is none. Without a file of its
    // own, the sign-in's stored answer speaks alone.
    const bool trackingConsented = (stored ? settings.IsTrackingEnabled : others.Accepted) && !others.Refused;
    // A choice made while the file was read is newer than what the file says.
    if (!crashConsentSet_)
        automaticallySendCrashReports_ = settings.AutomaticallySendCrashReports;
    // Stored consent of true with a refusal elsewhere gives false here. That differs from the
    // file, so the condition below writes the false back.
    if (!trackingConsentSet_)
        isTrackingEnabled_ = trackingConsented;
    if (!stored || crashConsentSet_ || trackingConsentSet_ || settings.IsTrackingEnabled != isTrackingEnabled_)
        co_await dependencies_.Settings->SaveSettingsAsync(
            TelemetrySettings{automaticallySendCrashReports_, isTrackingEnabled_});
    // Only once its word is in the consents' own file.
    if (others.HasOldSwitch)
        co_await dependencies_.Settings->RemoveSettingsAsync<AnalyticsSwitch>();
    // Raised after each load that could read the file, even when neither value changed.
    ConsentsChanged.Raise();
}

// Each record has a try block of its own, so that one that cannot be read does not hide what the
// other says. An unreadable record counts as a refusal.
Task<TelemetryManager::UsageRecords> TelemetryManager::ReadOtherUsageRecordsAsync() const {
    const auto settings = dependencies_.Settings;
    UsageRecords records;
    try {
        // A missing flag, or one in neither of the two states below, leaves both fields false: no
        // consent, but no veto over the consents' own file either.
        const auto flag = co_await settings->LoadSettingsAsync<TelemetryFlag>();
        records.Accepted = flag && flag->TelemetryState == TelemetryFlag::TelemetryStates::Accepted;
        records.Refused = flag && flag->TelemetryState == TelemetryFlag::TelemetryStates::Disabled;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The answer about usage statistics cannot be read"_s);
        records.Refused = true;
    }
    try {
        const auto oldSwitch = co_await settings->LoadSettingsAsync<AnalyticsSwitch>();
        records.HasOldSwitch = oldSwitch.has_value();
        // Keeps a refusal found in the first record; an enabled switch cannot lift it and does not
        // count as acceptance.
        records.Refused = records.Refused || (oldSwitch && !oldSwitch->Enabled);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The usage switch of an earlier version cannot be read"_s);
        // An unreadable switch is reported as present, so that LoadSettingsAsync removes it once
        // the refusal is saved.
        records.HasOldSwitch = true;
        records.Refused = true;
    }
    co_return records;
}

// Reads both consents only after it has the lock, so that overlapping saves write the values of
// that moment rather than those of their call. Of two quick changes, the save that runs last
// stores the final state.
Task<> TelemetryManager::SaveSettingsAsync() {
    const auto self = shared_from_this();
    const auto guard = co_await settingsMutex_.LockAsync();
    co_await dependencies_.Settings->SaveSettingsAsync(
        TelemetrySettings{automaticallySendCrashReports_, isTrackingEnabled_});
}

void TelemetryManager::SetAutomaticallySendCrashReports(bool value) {
    crashConsentSet_ = true;
    // exchange returns the former value, so setting true twice raises the event once, while each
    // call still saves.
    const bool changed = automaticallySendCrashReports_.exchange(value) != value;
    Detach(SaveSettingsAsync());
    if (changed)
        ConsentsChanged.Raise();
}

void TelemetryManager::SetIsTrackingEnabled(bool value) {
    trackingConsentSet_ = true;
    const bool changed = isTrackingEnabled_.exchange(value) != value;
    Detach(SaveSettingsAsync());
    if (changed)
        ConsentsChanged.Raise();
}

// Only `properties` travel to the service; the private ones go into the local log line alone.
void TelemetryManager::TrackEvent(const QString& name, const Properties& properties,
                                  const Properties& privacyRelatedProperties) {
    if (!IsTrackingEnabled())
        return;
    // fetch_add returns the count before this event: 999 lets it in as the thousandth, 1,000
    // refuses it and the count is taken back.
    if (eventsAwaitingUser_.fetch_add(1) < MaxEventsAwaitingUser) {
        Detach(SendEventAsync(name, properties));
    } else {
        eventsAwaitingUser_.fetch_sub(1);
        // Only the first drop finds false here and logs; SendEventAsync resets the flag when the
        // last waiting event leaves.
        if (!droppingEvents_.exchange(true))
            Log::LogWarn("{} usage events wait for the signed-in user; more are dropped until those have gone.",
                         MaxEventsAwaitingUser);
    }
    Log::LogInfo("{}", [&] { return CreateLog(name, properties, privacyRelatedProperties); });
}

Task<> TelemetryManager::SendEventAsync(QString name, Properties properties) {
    // Keeps the manager alive across the awaits, as the task runs detached.
    const auto self = shared_from_this();
    std::optional<AuthenticationUser> user;
    {
        // The event leaves the wait however the lookup ends; once none waits, a later drop is told again.
        const auto waited = qScopeGuard([this] {
            // fetch_sub returns the count before the subtraction, so 1 means that this was the
            // last one waiting.
            if (eventsAwaitingUser_.fetch_sub(1) == 1)
                droppingEvents_ = false;
        });
        // Resolved for each event on the UI thread; while there is no authentication manager the
        // event goes on without a user and gets "--|--".
        user = co_await Executor::Ui()->InvokeAsync([self] {
            const auto authentication =
                self->dependencies_.GetAuthenticationManager ? self->dependencies_.GetAuthenticationManager() : nullptr;
            return authentication ? authentication->GetUserAsync()
                                  : TaskFromResult(std::optional<AuthenticationUser>());
        });
    }
    if (properties.contains(EnvironmentKey))
        throw ArgumentException(u"An event's properties must not hold \"environment\": %1"_s.arg(name));
    properties.insert(EnvironmentKey, EnvironmentOf(user));
    // Consent can be withdrawn while the lookup waits, so TrackEvent's check alone would let this
    // event through.
    if (!IsTrackingEnabled())
        co_return;
    // The time is taken here, after the lookup, not when TrackEvent was called.
    dependencies_.Channel->Enqueue(TelemetryRecord{.RecordKind = TelemetryRecord::Kind::Event,
                                                   .Time = dependencies_.Clock->Now(),
                                                   .Name = name,
                                                   .Attributes = std::move(properties)});
}

// The marker leads the line so that CrashAttachment can recognise it, and both maps follow in the
// order of their keys.
QString TelemetryManager::CreateLog(const QString& eventName, const Properties& properties,
                                    const Properties& privacyRelatedProperties) {
    QStringList parts{QString::fromLatin1(PrivateLogLines::Marker) + eventName};
    for (const Properties* map : {&properties, &privacyRelatedProperties})
        for (auto entry = map->begin(); entry != map->end(); ++entry)
            parts.append(entry.key() + u": "_s + entry.value());
    // The two-character break goes first: replaced singly, one "\r\n" inside a value would come
    // out as two escapes instead of one.
    return parts.join(u"\\n"_s).replace(u"\r\n"_s, u"\\n"_s).replace(u'\n', u"\\n"_s).replace(u'\r', u"\\r"_s);
}

// Filters whole lines, which works for events because CreateLog keeps each on a single line.
QString TelemetryManager::CrashAttachment(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (!PrivateLogLines::IsPrivate(line))
            kept.append(line);
    return kept.join(u"\r\n"_s);
}

// Governed by the crash-report consent, not by usage tracking. `error` must not be null, as
// rethrow_exception requires.
void TelemetryManager::TrackError(const std::exception_ptr& error, const Properties& properties) {
    if (!AutomaticallySendCrashReports()) {
        Log::LogErrorException(error, u"Not reported: crash reports are not sent automatically"_s);
        return;
    }
    TelemetryRecord record{
        .RecordKind = TelemetryRecord::Kind::Error, .Time = dependencies_.Clock->Now(), .Attributes = properties};
    // Stands as the message only for an exception that is not a std::exception; the others replace
    // it with what() below.
    record.ExceptionMessage = Log::ToStringIncludingInnerExceptions(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // Caught by reference, so typeid names the type that was really thrown; demangled, a
        // std::runtime_error reads "std::runtime_error".
        record.ExceptionType = QString::fromStdString(boost::core::demangle(typeid(exception).name()));
        record.ExceptionMessage = QString::fromUtf8(exception.what());
    } catch (...) {
        record.ExceptionType = u"unknown"_s;
    }
    record.StackTrace = Log::ToStringIncludingInnerExceptions(error);
    record.Name = record.ExceptionMessage;
    dependencies_.Channel->Enqueue(std::move(record));
}

void TelemetryManager::NotifyUserCrashConfirmation(UserConfirmation confirmation) {
    Log::LogInfo("Crash reporting ended with user choice {}", NameOf(confirmation));
    // Set for each answer, so that AskAboutPendingCrashesAsync does not ask again, not even while
    // the reports are still being sent.
    crashesAnswered_ = true;
    if (confirmation == UserConfirmation::DontSend) {
        if (dependencies_.Crashes)
            dependencies_.Crashes->DeletePending();
        // Declining deletes the waiting reports but leaves the stored consent as it is.
        return;
    }
    // Goes by the answer just given, so plain Send works although the automatic consent is off.
    Detach(SendPendingCrashesAsync());
    if (confirmation == UserConfirmation::AlwaysSend)
        SetAutomaticallySendCrashReports(true);
}

Task<> TelemetryManager::SendPendingCrashesAsync() {
    const auto self = shared_from_this();
    if (!dependencies_.Crashes)
        co_return;
    QString attachment;
    try {
        attachment = CrashAttachment(co_await dependencies_.LastLogLines());
    } catch (const std::exception& error) {
        // Reports go out without the log rather than not at all; the attachment then holds the
        // reason.
        attachment = u"could not retrieve logs last 1000 lines: "_s + QString::fromUtf8(error.what());
    }
    // A report leaves its folder only once its record is queued on the disk: a full disk or a stop in between keeps it.
    co_await dependencies_.Crashes->HandOverPendingAsync(
        [channel = dependencies_.Channel, attachment](TelemetryRecord report) {
            // A report that brings its own log text keeps it; the lines of this run only fill the
            // gap.
            if (report.LogText.isEmpty())
                report.LogText = attachment;
            // The task is returned rather than detached, so that the hand-over can wait until the
            // record is queued.
            return channel->EnqueueAsync(std::move(report));
        });
}

// Consent goes off before the queue is emptied, so that events still waiting for the user stop at
// SendEventAsync's second check instead of refilling it.
Task<> TelemetryManager::NotifyUserAnalyticsConfirmationAsync(bool choice) {
    const auto self = shared_from_this();
    SetIsTrackingEnabled(choice);
    if (!choice)
        co_await dependencies_.Channel->DropUsageEventsAsync();
    // The setter's own save is detached; awaiting another lets the caller know that the choice is
    // stored when this task ends.
    co_await SaveSettingsAsync();
}

void TelemetryManager::TestShowCrashReport() {
    Detach(Executor::Ui()->InvokeAsync(dependencies_.ShowCrashReport));
}

void TelemetryManager::TrackButton(const QString& id, const QString& obfuscatedId) {
    if (IsTrackingEnabled())
        TrackEvent(u"Buttons"_s, {{u"Button Name"_s, obfuscatedId}}, {{u"Button Name"_s, id}});
}

void TelemetryManager::TrackCard(const QString& id, const QString& obfuscatedId) {
    if (IsTrackingEnabled())
        TrackEvent(u"Cards"_s, {{u"Card Name"_s, obfuscatedId}}, {{u"Card Name"_s, id}});
}

// Only the menu has a private counterpart; `tabName` goes to the service as it is given.
void TelemetryManager::TrackTab(const QString& id, const QString& obfuscatedId, const QString& tabName) {
    if (IsTrackingEnabled())
        TrackEvent(u"Tabs"_s, {{u"Tab Menu"_s, obfuscatedId}, {u"Tab"_s, tabName}}, {{u"Tab Menu"_s, id}});
}

void TelemetryManager::TrackCheckBox(const QString& id, const QString& obfuscatedId, const QString& checkedStatus) {
    if (IsTrackingEnabled())
        TrackEvent(u"Checkboxes"_s, {{u"Checkbox Name"_s, obfuscatedId}, {u"Checked Status"_s, checkedStatus}},
                   {{u"Checkbox Name"_s, id}});
}

void TelemetryManager::TrackSwitch(const QString& id, const QString& obfuscatedId, const QString& toggled) {
    if (IsTrackingEnabled())
        TrackEvent(u"Switches"_s, {{u"Switch Name"_s, obfuscatedId}, {u"Status"_s, toggled}}, {{u"Switch Name"_s, id}});
}

// Has no private part, so `name` is sent and logged unchanged.
void TelemetryManager::TrackExternalApp(const QString& name) {
    if (IsTrackingEnabled())
        TrackEvent(u"External App"_s, {{u"Name"_s, name}}, {});
}

// The watch holds the metrics weakly, so the caller may keep it longer than the manager lives.
std::unique_ptr<ITelemetryAnalyticsWatch> TelemetryManager::GetWatch(const QString& eventName) {
    return std::make_unique<TelemetryAnalyticsWatch>(eventName, metrics_);
}

void TelemetryManager::SendStartUpData() {
    // Once per run, and only with consent, which this never gives: the start-up time ends at the first sign-in screen
    // that knows the stored consents.
    Detach([](std::shared_ptr<TelemetryManager> self) -> Task<> {
        co_await self->loaded_;
        // The watch is left in place, so a later call can still report it once consent is there;
        // the time then runs up to that call.
        if (!self->IsTrackingEnabled())
            co_return;
        // Declared before the lock, so it is destroyed after the unlock, and the export does not
        // run under watchMutex_.
        std::unique_ptr<TelemetryAnalyticsWatch> watch;
        const std::scoped_lock lock(self->watchMutex_);
        // A second call moves out a null pointer and reports nothing.
        watch = std::move(self->startUpWatch_);
    }(shared_from_this()));
}

// Lets go of the running watch, which reports its time when `previous` is destroyed, after the
// lock is released. The new watch is already running by then.
void TelemetryManager::ReplaceRuntimeWatch(bool start) {
    std::unique_ptr<TelemetryAnalyticsWatch> previous;
    const std::scoped_lock lock(watchMutex_);
    previous = std::move(runtimeWatch_);
    if (start) {
        runtimeWatch_ = std::make_unique<TelemetryAnalyticsWatch>(RuntimeWatchName, metrics_);
        runtimeWatch_->Start();
    }
}

Task<> TelemetryManager::StopTrackingAsync() {
    return ApplyTrackingChoiceAsync(false);
}

Task<> TelemetryManager::ResumeTrackingAsync() {
    return ApplyTrackingChoiceAsync(true);
}

Task<> TelemetryManager::ApplyTrackingChoiceAsync(bool enabled) {
    const auto self = shared_from_this();
    // Numbered before the wait for the lock. If Stop takes 1 and Resume takes 2 while both wait,
    // Stop finds 2 on waking and leaves without writing anything, so the latest call wins.
    const quint64 choice = ++latestTrackingChoice_;
    const auto guard = co_await trackingChoiceMutex_.LockAsync();
    if (choice != latestTrackingChoice_)
        co_return; // a later choice overtook this one
    // Must come before the queue is emptied and before the watch is let go, as both rely on
    // tracking being off already.
    SetIsTrackingEnabled(enabled);
    if (!enabled)
        co_await dependencies_.Channel->DropUsageEventsAsync();
    if (enabled) {
        ReplaceRuntimeWatch(true);
    } else {
        // Tracking is off, so the watch hands nothing on.
        std::unique_ptr<TelemetryAnalyticsWatch> previous;
        const std::scoped_lock lock(watchMutex_);
        previous = std::move(runtimeWatch_);
    }
    // The next start reads this flag too, and a Disabled left from an earlier choice would
    // overrule the consent saved below.
    co_await dependencies_.Settings->SaveSettingsAsync(
        TelemetryFlag{enabled ? TelemetryFlag::TelemetryStates::Accepted : TelemetryFlag::TelemetryStates::Disabled});
    co_await SaveSettingsAsync();
}

void TelemetryManager::StartReceiving() {
    network_->StartReceiving();
}

Task<> TelemetryManager::StopReceivingAsync() {
    return network_->StopReceivingAsync();
}

void TelemetryManager::NotifyApplicationInitialized(CommandLineArguments&, const QDir&) {
    Detach(AskAboutPendingCrashesAsync());
}

Task<> TelemetryManager::AskAboutPendingCrashesAsync() {
    const auto self = shared_from_this();
    // Checked before the load is awaited, so a start without pending crashes ends here at once.
    if (!dependencies_.Crashes || !dependencies_.Crashes->HasPending())
        co_return;
    co_await loaded_; // "Always Send" is one of the stored consents
    // Held until the question's task has ended, so a second caller waits and then finds
    // crashesAnswered_ set if the user has answered.
    const auto guard = co_await crashQuestionMutex_.LockAsync();
    if (crashesAnswered_)
        co_return;
    if (AutomaticallySendCrashReports()) {
        // Takes the same path as a user's Send, which also marks the question as answered for this
        // run.
        NotifyUserCrashConfirmation(UserConfirmation::Send);
    } else if (dependencies_.ShowCrashReport) {
        Log::LogInfo("A crash of an earlier run waits for the user's answer");
        co_await Executor::Ui()->InvokeAsync(dependencies_.ShowCrashReport);
    }
}

// The subscription made in Create tells only of changes, so the state at start-up has to be asked
// for once.
Task<> TelemetryManager::NotifyApplicationStartupFinishedAsync() {
    if (dependencies_.Connectivity)
        network_->SetIsOffline(dependencies_.Connectivity->NetworkAccess() == NetworkAccess::None);
    co_return;
}

// Ends the runtime period: the watch reports when `previous` is destroyed, after the unlock. No
// runtime watch exists from here until the application resumes.
void TelemetryManager::NotifyApplicationPaused() {
    std::unique_ptr<TelemetryAnalyticsWatch> previous;
    const std::scoped_lock lock(watchMutex_);
    previous = std::move(runtimeWatch_);
}

void TelemetryManager::NotifyApplicationResumed() {
    {
        // A period that ends without a pause is dropped unreported.
        const std::scoped_lock lock(watchMutex_);
        // After a pause there is none. One still running must be discarded first, or
        // ReplaceRuntimeWatch would report it on destruction.
        if (runtimeWatch_)
            runtimeWatch_->Discard();
    }
    ReplaceRuntimeWatch(true);
    // Runs one pass at once, in the loop's order, instead of waiting for the rest of the loop's
    // three minutes.
    Detach([](std::shared_ptr<TelemetryManager> self) -> Task<> {
        co_await self->metrics_->ProcessAsync();
        co_await self->network_->SendFiguresAsync();
    }(shared_from_this()));
}

void TelemetryManager::NotifyApplicationClosed() {
    CancelWithStack(sendLoop_);
    dependencies_.Channel->Close();
}

Task<> TelemetryManager::SendLongTermAnalysisMetricsAsync(std::weak_ptr<TelemetryManager> weak,
                                                          CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            // The strong pointer lives for one pass only and is released before the delay, so that
            // the manager can be destroyed while the loop waits.
            if (const auto self = weak.lock()) {
                // Without this the first pass could run before the stored consents are known and
                // find tracking off.
                co_await self->loaded_;
                co_await self->metrics_->ProcessAsync();
                co_await self->network_->SendFiguresAsync();
            }
        } catch (const OperationCanceledException&) {
            break; // the manager is gone
        } catch (...) {
            // A failed pass is logged and the loop goes on; only a cancellation ends it.
            Log::LogFatalException(std::current_exception(),
                                   u"Error occured in the SendLongTermAnalysisMetricsAsync method"_s);
        }
        // Outside the try, so that a failing pass still waits for the next window instead of spinning.
        try {
            co_await Delay(AggregationInterval, token);
        } catch (const OperationCanceledException&) {
            break; // the application closes, which is no error and logs none
        }
    }
}

} // namespace Korvid
