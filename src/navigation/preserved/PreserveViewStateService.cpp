#include "navigation/preserved/PreserveViewStateService.h"

#include "auth/facades/ISyncAuthentication.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "foundation/time/IDateTimeService.h"
#include "foundation/values/Json.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/views/INavigationView.h"
#include "platform/files/IFileManager.h"

namespace Korvid {

namespace {

Task<> WriteAsync(std::shared_ptr<IFileManager> files, QString path, Value document) {
    try {
        co_await files->WriteToFileAsync(path, ToJson(document, JsonFormat::Indented));
    } catch (...) {
        Log::LogErrorException(std::current_exception(),
                               "Storage file for ViewStates could not be created. ViewState was not saved");
    }
}

/// What goes to the file keeps no object that lives in memory only.
NavigationUri WithoutAttachment(const NavigationUri& uri) {
    NavigationUri plain(uri.Uri());
    plain.SetActionSpecificState(uri.ActionSpecificState());
    return plain;
}

} // namespace

PreserveViewStateService::PreserveViewStateService(std::shared_ptr<ISyncAuthentication> authentication,
                                                   std::shared_ptr<IFileManager> fileManager,
                                                   std::shared_ptr<IDateTimeService> clock)
    : fileManager_(std::move(fileManager)),
      clock_(std::move(clock)),
      preservedStatesFilePath_(JoinPath(fileManager_->ApplicationDataPath(), QString::fromLatin1(FileName))),
      writes_(u"ViewCache"_s) {
    subscriptions_ += authentication->Unauthenticated.Subscribe([this] { Cleanup(); });
}

PreserveViewStateService::~PreserveViewStateService() = default;

void PreserveViewStateService::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    // Each must say "true" or "false": one that stands alone is refused with the start, as any unreadable switch is.
    deactivated_ = arguments.PopBoolean(QString::fromLatin1(DeactivateSwitchName), false);
    Log::LogInfo("Is deactivatePreservedStates launch parameter active? {}", deactivated_);
    const bool reset = arguments.PopBoolean(QString::fromLatin1(ResetSwitchName), false);
    Log::LogInfo("Is resetPreservedStates launch parameter active? {}", reset);
    if (reset)
        Cleanup();
    else if (!deactivated_)
        StartLoading();
}

Task<> PreserveViewStateService::StoreViewStateAsync(QString pageId, NavigationUri uri, QString moduleId,
                                                     NavigationStack stack) {
    if (deactivated_) {
        Log::LogTrace("StoreViewState ignored, feature deactivated via command line");
        co_return;
    }
    if (pageId.isEmpty()) {
        // This service's log texts stay word for word, slips included: they are what a search of the logs looks for.
        Log::LogInfo("No page ID provide for Navigation Uri:{} ViewState will not be stored", Excerpt(uri.ToString()));
        co_return;
    }
    Entries().insert(pageId, {Now(), uri.ActionSpecificState(), std::nullopt});
    StoreNavigationUrisToRuntimeCache(stack, moduleId);
    PreserveToFileSystem();
    StoreModuleAndPage(moduleId, uri);
}

void PreserveViewStateService::StoreModuleAndPage(const QString& moduleId, const NavigationUri& uri) {
    if (deactivated_) {
        Log::LogTrace("StoreModuleAndPage ignored, feature deactivated via command line");
        return;
    }
    if (moduleId.isEmpty()) {
        Log::LogInfo("No moduleId provided for Navigation Uri:{} ViewState will not be stored",
                     Excerpt(uri.ToString()));
        return;
    }
    Entries().insert(moduleId, {Now(), std::nullopt, WithoutAttachment(uri)});
    PreserveToFileSystem();
}

Task<> PreserveViewStateService::StoreMainMenuItemAsync(QString menuId) {
    if (deactivated_) {
        Log::LogTrace("StoreMainMenuItem ignored, feature deactivated via command line");
        co_return;
    }
    Entries().insert(QString::fromLatin1(LastSelectedMainMenuKey),
                     {Now(), ValueMap{{u"target"_s, menuId}}, std::nullopt});
    PreserveToFileSystem();
}

std::optional<ValueMap> PreserveViewStateService::RestoreViewState(const QString& pageId) {
    if (deactivated_) {
        Log::LogTrace("RestoreViewState ignored, feature deactivated via command line");
        return std::nullopt;
    }
    const auto entry = Entries().constFind(pageId);
    if (entry == Entries().cend() || IsTooOld(entry->LastViewed))
        return std::nullopt;
    return entry->ActionSpecificState;
}

std::optional<ValueMap> PreserveViewStateService::RestoreMainMenuItem() {
    if (deactivated_) {
        Log::LogTrace("RestoreMainMenuItem ignored, feature deactivated via command line");
        return std::nullopt;
    }
    return RestoreViewState(QString::fromLatin1(LastSelectedMainMenuKey));
}

std::optional<QList<NavigationUri>> PreserveViewStateService::RestoreModuleAndPages(const QString& moduleId) {
    if (deactivated_) {
        Log::LogTrace("RestoreModuleAndPages ignored, feature deactivated via command line");
        return std::nullopt;
    }
    if (moduleId.isEmpty())
        return std::nullopt;
    return navigationStackUris_.value(moduleId);
}

bool PreserveViewStateService::ExcludePage(const std::shared_ptr<INavigationView>& view) const {
    return view && INotPreservedView::IsMarked(view->Content().get());
}

void PreserveViewStateService::Cleanup() {
    Cleanup("The preserved states could not be deleted");
}

void PreserveViewStateService::Cleanup(const char* deletionFailure) {
    thread_.Check();
    ++generation_;
    viewStateCache_.clear();
    // The file goes, so there is nothing left to read.
    if (!loaded_) {
        loaded_ = Task<>();
        isLoaded_ = true;
    }
    // The next user must not be taken to the pages of the one who signed out.
    navigationStackUris_.clear();
    // Queued behind the writes, so that none of them brings the old entries back.
    Detach(writes_.EnqueueBackgroundTask([files = fileManager_, path = preservedStatesFilePath_, deletionFailure] {
        try {
            if (files->FileExists(path))
                files->DeleteFile(path);
        } catch (...) {
            Log::LogErrorException(std::current_exception(), deletionFailure);
        }
    }));
}

Task<> PreserveViewStateService::FlushAsync() {
    // What was stored before the file was read is queued by the read itself, before it ends.
    if (loaded_)
        co_await *loaded_;
    co_await writes_.EnqueueBackgroundTask([] {});
}

Task<> PreserveViewStateService::LoadedAsync() {
    thread_.Check();
    if (!deactivated_)
        StartLoading();
    return loaded_.value_or(Task<>());
}

PreservedStatesFile::Entries& PreserveViewStateService::Entries() {
    thread_.Check();
    StartLoading();
    return viewStateCache_;
}

void PreserveViewStateService::StartLoading() {
    if (!loaded_)
        loaded_ = LoadPreservedViewStatesAsync();
}

Task<> PreserveViewStateService::LoadPreservedViewStatesAsync() {
    const int generation = generation_;
    const std::shared_ptr<IFileManager> files = fileManager_;
    const QString path = preservedStatesFilePath_;
    try {
        if (co_await files->FileExistsAsync(files->ApplicationDataPath(), QString::fromLatin1(FileName)))
            Adopt(co_await files->ReadAllTextFromFileAsync(path), generation);
    } catch (...) {
        Log::LogErrorException(std::current_exception(), "Reading PreservedStates from file system failed. Will Delete "
                                                         "it to create a new clean ones. Old Sates are lost...");
        if (generation == generation_)
            Cleanup("Also the deletion failed");
    }
    isLoaded_ = true;
    if (std::exchange(writeWhenLoaded_, false))
        PreserveToFileSystem();
}

void PreserveViewStateService::Adopt(const QString& text, int generation) {
    thread_.Check();
    if (generation != generation_)
        return;
    try {
        for (auto [key, state] : PreservedStatesFile::Read(text).asKeyValueRange()) {
            if (!IsTooOld(state.LastViewed) && !viewStateCache_.contains(key))
                viewStateCache_.insert(key, state);
        }
    } catch (...) {
        Log::LogWarn("Error during deserializing ViewStates. File will be reset. (This might happen between app "
                     "updates) Exception is:{}",
                     Describe(std::current_exception()));
        Cleanup();
    }
}

void PreserveViewStateService::PreserveToFileSystem() {
    // Written whole, so not before the entries of the file are in.
    if (!isLoaded_) {
        writeWhenLoaded_ = true;
        return;
    }
    // The document is made here, on the owning thread, so that only plain values travel.
    Detach(writes_.EnqueueBackgroundTask(
        [files = fileManager_, path = preservedStatesFilePath_,
         document = PreservedStatesFile::ToDocument(viewStateCache_)] { return WriteAsync(files, path, document); }));
}

bool PreserveViewStateService::IsTooOld(qint64 lastViewed) const {
    return lastViewed < Now() - std::chrono::duration_cast<std::chrono::milliseconds>(PreservationTime).count() *
                                    TimeSpan::TicksPerMillisecond;
}

qint64 PreserveViewStateService::Now() const {
    return clock_->Now().ClockTicks();
}

void PreserveViewStateService::StoreNavigationUrisToRuntimeCache(const NavigationStack& stack,
                                                                 const QString& moduleId) {
    if (stack.isEmpty() || moduleId.isEmpty())
        return;
    QList<NavigationUri> uris;
    for (const auto& entry : stack) {
        // Such a page is made of an object of its visit, such as a view or a search, that a return cannot make again.
        if (entry->NavigationUri().SpecialObjectDataSerializationBehavior() !=
            NavigationUriSerializationBehavior::DontRestorePage)
            uris.append(entry->NavigationUri());
    }
    navigationStackUris_.insert(moduleId, uris);
}

} // namespace Korvid
