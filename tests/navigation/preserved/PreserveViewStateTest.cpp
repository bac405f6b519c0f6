/*
 * Runs PreserveViewStateService on a real temporary folder, with a clock moved by hand, and checks
 * which states, pages and menu entry it gives back. A restart is played by starting a second
 * service on the same folder: what was flushed to the file returns, what was held only in memory
 * is gone. Loading and writing are asynchronous, so tests await LoadedAsync before they restore
 * and FlushAsync before they look at the file. Two FileManager subclasses play a read that is held
 * back and a disk that fails, and a shared SignOutSource plays the user signing out.
 */
#include "foundation/launch/CommandLineArguments.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/Untracked.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "navigation/SignOutSource.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "navigation/preserved/PreservedStatesFile.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "platform/files/FileManager.h"
#include "platform/files/FileSystem.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/AddressValueCases.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/time/ManualClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The state is set on the field, as a page does, so that it may hold what a URI's text cannot.
NavigationUri Page(const QString& name, const ValueMap& state = {}) {
    NavigationUri uri = NavigationUriBuilder(NavigationPageType::Page).SetActionSpecificPath({name}).Create();
    uri.SetActionSpecificState(state);
    return uri;
}

// Keeps the order of the uris, first one at the bottom. The callback of each entry returns null,
// so an entry has an address but no page behind it.
NavigationStack StackOf(const QList<NavigationUri>& uris) {
    NavigationStack stack;
    for (const NavigationUri& uri : uris)
        stack.append(std::make_shared<NavigationStackEntry>([] { return nullptr; }, uri));
    return stack;
}

/// Holds the reading of the file until the test lets it go, so that the test decides what the service does before
/// the file has arrived, and fails the test at a blocking read on the UI thread, which would hold up the page that
/// asked.
class HeldReads final : public FileManager {
public:
    using FileManager::FileManager;

    bool FileExists(const QString& path) const override {
        // EXPECT_NE records the failure and lets the call go on, so the test still runs to its end
        // and reports the path that was read on the wrong thread.
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread()) << path.toStdString();
        return FileManager::FileExists(path);
    }
    QString ReadAllTextFromFile(const QString& path, const std::optional<ReadLimit>& limit) const override {
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread()) << path.toStdString();
        return FileManager::ReadAllTextFromFile(path, limit);
    }
    // path and limit are taken by value because the coroutine is suspended at the gate: references
    // could point to objects of the caller that are gone by the time the read resumes.
    Task<QString> ReadAllTextFromFileAsync(QString path, std::optional<ReadLimit> limit) override {
        co_await gate_.GetTask();
        co_return co_await FileManager::ReadAllTextFromFileAsync(std::move(path), std::move(limit));
    }
    void LetTheReadGo() { gate_.SetCompleted(); }

private:
    // One gate for all asynchronous reads of this object; nothing here closes it again once
    // LetTheReadGo has opened it.
    TaskCompletionSource<> gate_;
};

// googletest builds a new fixture for each test, so no test sees the folder or the clock of
// another. Within a test, services made by several calls of Start share both, which is what turns
// the second one into a restart.
class PreserveViewStateTest : public testing::Test {
protected:
    /// A service as a start of the application makes it, with the launch switches given.
    std::unique_ptr<PreserveViewStateService> Start(const QStringList& switches = {}) {
        auto service = std::make_unique<PreserveViewStateService>(signIn, files, clock);
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments(switches);
        service->NotifyApplicationInitialized(arguments, QDir());
        // A restore made before the file has arrived finds nothing, even for an entry that the
        // file holds. Waiting here keeps that case out of the tests that are not about it.
        Await(service->LoadedAsync());
        return service;
    }

    // Must be the name under which the service keeps its file: tests put broken content here for
    // the service to read and check here whether it has deleted it.
    QString FilePath() const { return folder.filePath(u"PreservedStates"_s); }
    QString FileText() const { return QString::fromUtf8(ReadFileBytes(FilePath())); }

    // Declared before files, which is built from its path: members are initialised in the order of
    // their declaration. They are destroyed in reverse, so the folder is removed last.
    QTemporaryDir folder;
    std::shared_ptr<FileManager> files = std::make_shared<FileManager>(folder.path());
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<SignOutSource> signIn = std::make_shared<SignOutSource>();
};

TEST_F(PreserveViewStateTest, StatesAndTheMenuEntrySurviveARestart) {
    // One entry for each kind of value that must keep its type through the file, among them a
    // null, a nested list, a time with an offset and a decimal.
    const ValueMap state{{"tab", 2},
                         {"ratio", 0.5},
                         {"name", "Pumps"},
                         {"none", nullptr},
                         {"tags", ValueList{"a", 1, ValueMap{{"b", true}}}},
                         {"since", DateTime::Parse(u"2024-03-01T08:00:00+01:00")},
                         {"amount", Decimal::Parse(u"12.50")},
                         {"filter", ValueMap{{"open", true}}}};
    {
        const auto service = Start();
        // Stored first only to be replaced: the second store under the same id has tab 2, and that
        // is what must come back. The menu entry is overwritten in the same way below.
        Await(service->StoreViewStateAsync(u"page/Orders"_s, Page(u"Orders"_s, {{"tab", 1}}), {}, {}));
        Await(service->StoreViewStateAsync(u"page/Orders"_s, Page(u"Orders"_s, state), {}, {}));
        Await(service->StoreMainMenuItemAsync(u"dashboard"_s));
        Await(service->StoreMainMenuItemAsync(u"orders"_s));
        Await(service->FlushAsync());
    }
    EXPECT_TRUE(FileText().startsWith(u"{\n  \"$type\": \"PreservedViewStates\""_s)) << FileText().toStdString();

    const auto restarted = Start();
    const auto restored = restarted->RestoreViewState(u"page/Orders"_s);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, state);
    // Compares the kinds too and names the key, so that a date or a decimal that came back as
    // plain text is easy to find.
    for (const auto& [key, value] : state)
        EXPECT_EQ((*restored)[key].Kind(), value.Kind()) << key.toStdString();
    EXPECT_EQ(restarted->RestoreMainMenuItem(), (ValueMap{{"target", "orders"}}));
    EXPECT_EQ(restarted->RestoreViewState(u"page/Other"_s), std::nullopt);
}

TEST_F(PreserveViewStateTest, AStoredPageAddressGivesBackEachPropAsItWasGiven) {
    const QList<AddressValueCase> cases = AddressValueCases();
    {
        const auto service = Start();
        for (qsizetype i = 0; i < cases.size(); ++i) {
            NavigationUriBuilder builder(NavigationPageType::Page);
            NavigationUriCustomizingPage::SetPageName(builder, u"Detail"_s);
            // Each value is given twice, because orderId is written into the path and note into
            // the query, and both places must bring it back.
            NavigationUriCustomizingPage::SetProps(builder, {{"orderId", cases[i].Given}, {"note", cases[i].Given}});
            const QString id = QString::number(i);
            // The call leaves two entries in the file: the page's state under "page/Detail0" and
            // its address under "module0". The loop at the end reads the address.
            Await(service->StoreViewStateAsync(u"page/Detail"_s + id, builder.Create(), u"module"_s + id, {}));
        }
        Await(service->FlushAsync());
    }

    const auto restarted = Start();
    // Stops here if the service has rejected the file, rather than failing once per case below.
    // The page was stored without a state of its own, and even so a known page gives a map and not
    // nullopt.
    ASSERT_TRUE(restarted->RestoreViewState(u"page/Detail0"_s)) << "the file was not read back";
    // Parsed from the file's text, since a restarted service does not give back the pages of a
    // module.
    const PreservedStatesFile::Entries entries = PreservedStatesFile::Read(FileText());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const std::optional<NavigationUri>& uri = entries.value(u"module"_s + QString::number(i)).NavigationUri;
        ASSERT_TRUE(uri);
        const ValueMap props = NavigationUriCustomizingPage::GetProps(*uri);
        EXPECT_EQ(props.Keys(), QStringList({"note", "orderId"}));
        EXPECT_EQ(props["orderId"], cases[i].Given);
        EXPECT_EQ(props["note"], cases[i].Given);
    }
}

TEST_F(PreserveViewStateTest, ReadsTheFileOffTheUiThreadAndKeepsItsEntriesThroughAStoreMadeMeanwhile) {
    {
        const auto service = Start();
        Await(service->StoreViewStateAsync(u"page/Orders"_s, Page(u"Orders"_s, {{"tab", 1}}), {}, {}));
        Await(service->StoreMainMenuItemAsync(u"orders"_s));
        Await(service->FlushAsync());
    }
    const auto reads = std::make_shared<HeldReads>(folder.path());
    // Start cannot be used here: it awaits LoadedAsync, which does not complete while the gate is
    // shut, so the test would wait forever.
    const auto service = std::make_unique<PreserveViewStateService>(signIn, reads, clock);
    CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments({});
    service->NotifyApplicationInitialized(arguments, QDir());
    // Before the file has arrived: this run's own store wins, and its write waits so as not to drop the file's page.
    Await(service->StoreMainMenuItemAsync(u"dashboard"_s));
    // The page is in the file, but the file is still held back. The service answers at once with
    // nullopt instead of waiting for the read.
    EXPECT_EQ(service->RestoreViewState(u"page/Orders"_s), std::nullopt);

    reads->LetTheReadGo();
    Await(service->LoadedAsync());
    // The two sources are merged: the menu entry of this run, "dashboard", beats the file's
    // "orders", while the page that only the file knew is added.
    EXPECT_EQ(service->RestoreMainMenuItem(), (ValueMap{{"target", "dashboard"}}));
    EXPECT_EQ(service->RestoreViewState(u"page/Orders"_s), (ValueMap{{"tab", 1}}));
    Await(service->FlushAsync());
    // A further restart proves that the merged content was written. A write made before the file
    // had arrived would have held the menu entry alone and lost the page.
    const auto restarted = Start();
    EXPECT_EQ(restarted->RestoreMainMenuItem(), (ValueMap{{"target", "dashboard"}}));
    EXPECT_EQ(restarted->RestoreViewState(u"page/Orders"_s), (ValueMap{{"tab", 1}}));
}

TEST_F(PreserveViewStateTest, ForgetsWhatIsOlderThanTwoWeeks) {
    {
        const auto service = Start();
        Await(service->StoreViewStateAsync(u"old"_s, Page(u"Old"_s, {{"a", 1}}), {}, {}));
        // The days add up as follows: "old" is stored on day 0 and "recent" on day 2. After 11
        // more days "old" is 13 days old and still known; after another 2 it is 15 and past the
        // limit of 14, while "recent" is 13.
        clock->Advance(TimeSpan::FromDays(2));
        Await(service->StoreViewStateAsync(u"recent"_s, Page(u"Recent"_s, {{"b", 2}}), {}, {}));
        clock->Advance(TimeSpan::FromDays(11));
        EXPECT_TRUE(service->RestoreViewState(u"old"_s)); // 13 days
        clock->Advance(TimeSpan::FromDays(2));
        EXPECT_FALSE(service->RestoreViewState(u"old"_s)); // 15 days
        EXPECT_TRUE(service->RestoreViewState(u"recent"_s));
        Await(service->FlushAsync());
    }
    // Age hides an entry from RestoreViewState at once but does not remove it from the file of the
    // running service. It is gone after the next service has loaded the file and written it again.
    EXPECT_TRUE(FileText().contains(u"\"old\""));
    const auto restarted = Start();
    // Gives the new service something to write; the file is then written without the outdated
    // entry.
    Await(restarted->StoreMainMenuItemAsync(u"x"_s));
    Await(restarted->FlushAsync());
    EXPECT_FALSE(FileText().contains(u"\"old\""));
    EXPECT_TRUE(FileText().contains(u"\"recent\""));
}

TEST_F(PreserveViewStateTest, ResetsAFileThatItCannotRead) {
    // In turn: no JSON at all, an entry of an unknown type, an entry without LastViewed, an
    // unknown type inside a state, an address of no known page kind, and valid JSON that is not an
    // object. One bad entry is enough to reset the whole file.
    const char* contents[] = {
        "{ not json",
        R"({"$type": "PreservedViewStates", "a": {"$type": "Unknown", "LastViewed": 1}})",
        R"({"$type": "PreservedViewStates", "a": {"$type": "ViewState", "ActionSpecificState": null}})",
        R"({"$type": "PreservedViewStates", "a": {"$type": "ViewState", "LastViewed": 1, "ActionSpecificState": {"$type": "Map", "x": {"$type": "Thing"}}}})",
        R"({"$type": "PreservedViewStates", "a": {"$type": "ViewState", "LastViewed": 1, "NavigationUri": {"$type": "NavigationUri", "Uri": "https://h/nothing"}}})",
        "[1, 2]",
    };
    for (const char* content : contents) {
        FileSystem::Replace(FilePath(), QByteArray(content));
        // Created before Start because the warning is logged while the service loads the file.
        const LogCapture log;
        const auto service = Start();
        EXPECT_EQ(service->RestoreMainMenuItem(), std::nullopt) << content;
        EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Error during deserializing ViewStates. File will be reset."_s))
            << content;
        Await(service->FlushAsync());
        // The reset deletes the file and does not leave an empty one. The same service must then
        // be able to write a new file, which the next start reads.
        EXPECT_FALSE(QFile::exists(FilePath())) << content;
        Await(service->StoreMainMenuItemAsync(u"next"_s));
        Await(service->FlushAsync());
        EXPECT_EQ(Start()->RestoreMainMenuItem(), (ValueMap{{"target", "next"}})) << content;
    }
}

/// A disk that has the file but can neither read nor delete it.
class BrokenDisk final : public FileManager {
public:
    using FileManager::FileManager;

    // Not a coroutine, so the exception leaves the call itself and not a task awaited later. The
    // service has to handle a failure at that point too.
    Task<QString> ReadAllTextFromFileAsync(QString, std::optional<ReadLimit>) override {
        throw IOException(u"Input/output error"_s);
    }
    void DeleteFile(const QString&) override { throw IOException(u"Read-only file system"_s); }
};

// Both failures are logged, and the service goes on with what it holds.
TEST_F(PreserveViewStateTest, AFileThatCannotBeReadNorDeletedIsLoggedTwiceAndTheRunGoesOn) {
    // FileExists is not overridden in BrokenDisk, so the file is reported as present and only
    // reading and deleting it fail.
    FileSystem::Replace(FilePath(), QByteArray("{}"));
    const LogCapture log;
    const auto service =
        std::make_unique<PreserveViewStateService>(signIn, std::make_shared<BrokenDisk>(folder.path()), clock);
    CommandLineArguments arguments;
    service->NotifyApplicationInitialized(arguments, QDir());
    // The load has to complete in spite of the failed read; the failure shows in the log and is
    // not thrown at whoever waits.
    Await(service->LoadedAsync());
    Await(service->FlushAsync());
    // The message is matched letter for letter, so a change of its wording in the service has to
    // be made here as well.
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Reading PreservedStates from file system failed. Will Delete it to "
                                              "create a new clean ones. Old Sates are lost..."_s))
        << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Also the deletion failed"_s)) << log.Text();
    Await(service->StoreMainMenuItemAsync(u"orders"_s));
    EXPECT_EQ(service->RestoreMainMenuItem(), (ValueMap{{"target", "orders"}}));
}

TEST_F(PreserveViewStateTest, SignOutForgetsEverythingOfTheUser) {
    const auto service = Start();
    const QList<NavigationUri> pages{Page(u"Root"_s), Page(u"Detail"_s, {{"tab", 1}})};
    // One call stores two things: the state under the page's id and, under the module's id, the
    // whole stack of pages, which comes back in the same order, root first.
    Await(service->StoreViewStateAsync(u"page/Detail"_s, pages[1], u"orders"_s, StackOf(pages)));
    Await(service->StoreMainMenuItemAsync(u"orders"_s));
    EXPECT_EQ(service->RestoreModuleAndPages(u"orders"_s), pages);
    Await(service->FlushAsync());
    ASSERT_TRUE(QFile::exists(FilePath()));

    // A write still queued must not bring the file back.
    Await(service->StoreMainMenuItemAsync(u"last"_s));
    // No flush stands between the last store and the sign-out, so its write may still be waiting.
    // The flush afterwards lets the queue run dry, and only then does a missing file prove
    // anything.
    Await(signIn->Unauthenticated.RaiseAsync());
    Await(service->FlushAsync());
    EXPECT_FALSE(QFile::exists(FilePath()));
    EXPECT_EQ(service->RestoreViewState(u"page/Detail"_s), std::nullopt);
    EXPECT_EQ(service->RestoreMainMenuItem(), std::nullopt);
    // The next user must not be taken to the previous user's pages.
    EXPECT_EQ(service->RestoreModuleAndPages(u"orders"_s), QList<NavigationUri>());
}

TEST_F(PreserveViewStateTest, KeepsTheModulesPagesInMemoryOnly) {
    const auto service = Start();
    const QList<NavigationUri> pages{Page(u"Root"_s), Page(u"List"_s), Page(u"Detail"_s)};
    Await(service->StoreViewStateAsync(u"page/Detail"_s, pages[2], u"orders"_s, StackOf(pages)));
    EXPECT_EQ(service->RestoreModuleAndPages(u"orders"_s), pages);
    // Two different answers: a module with no known pages gives an empty list, a missing module id
    // gives nullopt.
    EXPECT_EQ(service->RestoreModuleAndPages(u"other"_s), QList<NavigationUri>());
    EXPECT_EQ(service->RestoreModuleAndPages({}), std::nullopt);
    Await(service->FlushAsync());
    EXPECT_EQ(Start()->RestoreModuleAndPages(u"orders"_s), QList<NavigationUri>());

    // A page made of an object that only this visit had does not come back; an error page's error may go.
    using enum NavigationUriSerializationBehavior;
    const NavigationUri search =
        NavigationUriBuilder(NavigationPageType::SearchPage).SetObjectData(u"model"_s, DontRestorePage).Create();
    const NavigationUri failure =
        NavigationUriBuilder(NavigationPageType::ErrorPage).SetObjectData(u"error"_s, SetToNull).Create();
    // The new stack replaces the one stored before under the same module, so the Detail page of
    // the first store is no longer among the results.
    Await(service->StoreViewStateAsync(u"page/List"_s, pages[1], u"orders"_s,
                                       StackOf({pages[0], search, pages[1], failure})));
    EXPECT_EQ(service->RestoreModuleAndPages(u"orders"_s), (QList<NavigationUri>{pages[0], pages[1], failure}));

    const LogCapture log;
    // Either id may be missing. The store then still completes, and an info line in the log says
    // which one was absent.
    Await(service->StoreViewStateAsync({}, pages[0], u"orders"_s, {}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"No page ID provide for Navigation Uri:"_s));
    Await(service->StoreViewStateAsync(u"page/Root"_s, pages[0], {}, {}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"No moduleId provided for Navigation Uri:"_s));
}

TEST_F(PreserveViewStateTest, LaunchSwitchesTurnItOffOrStartItEmpty) {
    {
        const auto service = Start({u"-deactivatePreservedStates"_s, u"true"_s});
        // Starts after the service, so that lines logged during its start stay out of the exact
        // comparison of the messages below.
        const LogCapture log;
        Await(service->StoreViewStateAsync(u"page/A"_s, Page(u"A"_s, {{"a", 1}}), u"m"_s, StackOf({Page(u"A"_s)})));
        Await(service->StoreMainMenuItemAsync(u"m"_s));
        Await(service->FlushAsync());
        EXPECT_FALSE(QFile::exists(FilePath()));
        EXPECT_EQ(service->RestoreViewState(u"page/A"_s), std::nullopt);
        EXPECT_EQ(service->RestoreMainMenuItem(), std::nullopt);
        // nullopt and not an empty list: an active service answers with an empty list for a module
        // that it has no pages for.
        EXPECT_EQ(service->RestoreModuleAndPages(u"m"_s), std::nullopt);
        // One line each, word for word: what a search of the logs looks for.
        EXPECT_EQ(log.Messages(),
                  (QStringList{u"StoreViewState ignored, feature deactivated via command line"_s,
                               u"StoreMainMenuItem ignored, feature deactivated via command line"_s,
                               u"RestoreViewState ignored, feature deactivated via command line"_s,
                               u"RestoreMainMenuItem ignored, feature deactivated via command line"_s,
                               u"RestoreModuleAndPages ignored, feature deactivated via command line"_s}));
    }
    {
        const auto service = Start();
        Await(service->StoreMainMenuItemAsync(u"kept"_s));
        Await(service->FlushAsync());
    }
    // The switch value is read without regard to case: "TRUE" here works like the "true" above.
    const auto reset = Start({u"-resetPreservedStates"_s, u"TRUE"_s});
    // The old file is gone before anything new is stored. The reset affects only what was there at
    // the start: the menu entry stored next is kept as usual.
    Await(reset->FlushAsync());
    EXPECT_FALSE(QFile::exists(FilePath()));
    EXPECT_EQ(reset->RestoreMainMenuItem(), std::nullopt);
    Await(reset->StoreMainMenuItemAsync(u"new"_s));
    EXPECT_EQ(reset->RestoreMainMenuItem(), (ValueMap{{"target", "new"}}));

    // One switch has no value, the other a value that is not a boolean. Both get through the
    // parsing of the arguments and are refused only when the service reads them. mid(1) drops the
    // leading hyphen, because the message names the switch without it.
    for (const QStringList& unreadable :
         {QStringList{u"-deactivatePreservedStates"_s}, QStringList{u"-resetPreservedStates"_s, u"yes"_s}}) {
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments(unreadable);
        EXPECT_THROWS(PreserveViewStateService(signIn, files, clock).NotifyApplicationInitialized(arguments, QDir()),
                      FormatException, u"Command line switch \"%1\" has an invalid format"_s.arg(unreadable[0].mid(1)));
    }
}

TEST_F(PreserveViewStateTest, ExcludesPagesOfKindsThatKeepNoState) {
    // The two view models differ in the INotPreservedView marker alone. The marker on the view
    // model excludes a page, and a missing view counts as not excluded.
    struct ListPageViewModel final : ObservableObject {};
    struct EditPageViewModel final : ObservableObject, INotPreservedView {};
    const auto service = Start();
    EXPECT_TRUE(service->ExcludePage(std::make_shared<FakeNavigationView>(u"edit"_s, Make<EditPageViewModel>())));
    EXPECT_FALSE(service->ExcludePage(std::make_shared<FakeNavigationView>(u"list"_s, Make<ListPageViewModel>())));
    EXPECT_FALSE(service->ExcludePage(nullptr));
}

} // namespace
} // namespace Korvid
