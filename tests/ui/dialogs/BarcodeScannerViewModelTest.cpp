/*
 * Feeds codes to the scanner's view model as a camera view would, through NotifyResultAsync, and
 * checks the results, sounds, snackbars, lookups and closes that follow. The fakes for the sounds,
 * the view and the lookup record what the scanner asks of them, and can leave a sound or an answer
 * pending until the test finishes it. That makes it possible to test what happens in between, such
 * as a close during a sound or a second code during a lookup. The fixture owns the services and
 * events that its scanners use, and the last fixture runs a script's lookup over a real data
 * manager instead of the fake one.
 */
#include "ui/dialogs/scanner/BarcodeScannerViewModel.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/images/ImageService.h"
#include "platform/media/ISoundPlayer.h"
#include "support/core/Await.h"
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/elements/scanner/BarcodeScannerConfigurationUtility.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// Records which sounds play; while `Hold` is set a sound lasts until the test ends it.
class RecordingSounds : public ISoundPlayerProvider {
public:
    // Holds its provider by reference, so the provider must outlive the players that it handed
    // out.
    class Player : public ISoundPlayer {
    public:
        Player(RecordingSounds& owner, QString name) : owner_(owner), name_(std::move(name)) {}
        // The name is recorded when a sound starts, not when it ends. With `Hold` set, each start
        // replaces the pending source, so the test can end only the sound that started last.
        Task<> PlaySoundAsync() override {
            owner_.Played.append(name_);
            if (!owner_.Hold)
                return {};
            owner_.playing_ = TaskCompletionSource<>();
            return owner_.playing_.GetTask();
        }
        void Dispose() override { ++owner_.Disposed; }

    private:
        RecordingSounds& owner_;
        const QString name_;
    };

    // Resource names are dotted, and the part before the last dot is the sound's name:
    // "Sounds.scannerCodeScanned.mp3" would give "scannerCodeScanned". The check makes a misspelt
    // or unembedded resource fail the test, which a recording fake would otherwise hide.
    std::shared_ptr<ISoundPlayer> GetSoundPlayer(QString resource) override {
        EXPECT_TRUE(QFile::exists(resource)) << "The program embeds no sound " << resource.toStdString();
        return std::make_shared<Player>(*this, resource.section(u'.', -2, -2));
    }
    void EndSound() { playing_.TrySetResult({}); }
    /// As the window's close does.
    void CancelSound() { playing_.TrySetCanceled(); }

    // Shared by the scanners of one test, so a test that checks it per scanner clears it first.
    QStringList Played;
    bool Hold = false;
    int Disposed = 0;

private:
    TaskCompletionSource<> playing_;
};

// Its dialog calls finish at once, and closes are counted instead of merely noted, so that a
// second close shows up.
class RecordingView : public IBarcodeScannerView {
public:
    Task<> ShowDialogAsync() override { return {}; }
    Task<> CloseDialogAsync() override {
        ++Closes;
        return {};
    }
    void TurnTorchOff() override { ++TorchOffs; }
    void ToggleTorch() override {}

    int Closes = 0;
    int TorchOffs = 0;
};

/// A lookup whose answers the test gives, one call at a time.
struct PendingLookups {
    // The function refers back to this object, which must therefore stay in place for as long as a
    // lookup can be called.
    BarcodeLookupFunction Function() {
        return [this](QString text) {
            Texts.append(text);
            // Runs inside the call, before there is an answer, so a query that the test raises
            // here counts as one that this lookup made.
            if (OnCall)
                OnCall();
            Answers.emplace_back();
            return Answers.back().GetTask();
        };
    }
    // Answers go out in the order of the calls, and Fail moves the same counter on. Nothing checks
    // the index, so the lookup must have been called before it is answered.
    void Answer(std::optional<BarcodeSearchResult> answer) { Answers[Answered++].TrySetResult(std::move(answer)); }
    void Fail(const QString& message) {
        Answers[Answered++].TrySetException(std::make_exception_ptr(InvalidOperationException(message)));
    }

    QStringList Texts;
    std::function<void()> OnCall;
    // A deque leaves the earlier sources where they are when a new call adds one, so an answer
    // that is still pending is not disturbed.
    std::deque<TaskCompletionSource<std::optional<BarcodeSearchResult>>> Answers;
    size_t Answered = 0;
};

// Carries nothing, because the tests only compare which object is shown.
class Element : public ObservableObject {};

// Copies the results out of their pointers, so that two lists compare by content and not by
// identity.
QList<ScanResult> ValuesOf(const ScanResults& results) {
    QList<ScanResult> values;
    for (const auto& result : results)
        values.append(*result);
    return values;
}

// Each test gets a fixture of its own and with it an empty settings folder, so no stored choice
// passes from one test to the next.
class BarcodeScannerViewModelTest : public testing::Test {
protected:
    // Sets the mode and the view before the stored settings are loaded, and waits for the load, so
    // the scanner returned already has its stored or default choices. It takes the services as the
    // fixture holds them at that moment: a test that replaces `settings` or `images` affects only
    // the scanners made afterwards.
    std::shared_ptr<BarcodeScannerViewModel> Scanner(BarcodeScannerMode mode) {
        auto scanner = Make<BarcodeScannerViewModel>(
            BarcodeScannerServices{.Settings = settings,
                                   .Sounds = sounds,
                                   .Images = images,
                                   .Changes = {.QueryPerformed = &queried, .SavedData = &saved}});
        scanner->SetScannerMode(mode);
        scanner->SetView(view);
        Await(scanner->LoadSettingsAsync());
        return scanner;
    }

    /// One that scans at once, as after switching to auto-scan.
    std::shared_ptr<BarcodeScannerViewModel> Scanning(BarcodeScannerMode mode) {
        // With nothing stored a scanner starts in hold-to-scan mode and ignores codes until it is
        // told to scan.
        auto scanner = Scanner(mode);
        scanner->SetIsScanning(true);
        return scanner;
    }

    // Must stay above `settings`, whose initializer takes the path of this folder.
    QTemporaryDir folder;
    std::shared_ptr<ISettingsStorageProvider> settings = std::make_shared<SettingsStorageProvider>(folder.path());
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    // Null unless a test sets it, so in the other tests the listed codes get no picture.
    std::shared_ptr<IImageService> images;
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    // Raised by hand: this one tells the scanner which records a query read, and `saved` tells it
    // which records changed.
    QueryEvent<QueryPerformedEventArgs> queried;
    Event<DataChangedEventArgs> saved;
    LogCapture log;
};

TEST_F(BarcodeScannerViewModelTest, ASingleScanTakesTheFirstAcceptedCodeWithItsSoundAndCloses) {
    for (const bool soundOn : {true, false}) {
        sounds->Played.clear();
        view->Closes = 0;
        const auto scanner = Scanning(BarcodeScannerMode::ScanOneAndClose);
        scanner->SetSoundOn(soundOn);
        // False tells the view to stop reporting, true to go on. The answer comes before the
        // dialog has closed, since the close follows the sound, hence the wait below.
        EXPECT_FALSE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE)));
        WaitUntil([&] { return view->Closes == 1; });
        EXPECT_EQ(ValuesOf(scanner->Results()), QList<ScanResult>({{u"PUMP-7"_s, CodeFormat::QR_CODE, u"PUMP-7"_s}}));
        EXPECT_EQ(sounds->Played, soundOn ? QStringList({u"scannerCodeScanned"_s}) : QStringList());
        EXPECT_FALSE(scanner->IsCancelled());
        // Unlike the closes, this count is not reset between the passes: one after the first pass,
        // which has the sound on, and two after the second.
        EXPECT_EQ(view->TorchOffs, soundOn ? 1 : 2);
        // The view stops reporting, but a late code changes nothing either.
        EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"PUMP-8"_s, CodeFormat::QR_CODE)));
        EXPECT_EQ(scanner->Results().size(), 1);
    }
}

// The check digit belongs to the main code alone. For 4006381333931 the first twelve digits,
// weighted 1 and 3 in turn, add up to 20 + 3 * 23 = 89, so the last digit must be 1 to reach 90.
// The last case ends in 2 and is refused although its add-on is the same as in the first case.
TEST_F(BarcodeScannerViewModelTest, AnEanOrUpcWithItsAddOnIsTakenWholeWhileABadMainCodeIsNot) {
    const struct {
        QString Code;
        CodeFormat Format;
        bool Taken;
    } cases[] = {
        {u"4006381333931 12345"_s, CodeFormat::EAN_13, true},
        {u"96385074 12"_s, CodeFormat::EAN_8, true},
        {u"036000291452 01"_s, CodeFormat::UPC_A, true},
        {u"4006381333932 12345"_s, CodeFormat::EAN_13, false},
    };
    for (const auto& c : cases) {
        const auto scanner = Scanning(BarcodeScannerMode::ScanOneAndClose);
        EXPECT_EQ(Await(scanner->NotifyResultAsync(c.Code, c.Format)), !c.Taken) << c.Code.toStdString();
        EXPECT_EQ(scanner->Results().size(), c.Taken ? 1 : 0) << c.Code.toStdString();
    }
}

TEST_F(BarcodeScannerViewModelTest, CodesThatTheFormatOrTheScriptRejectsAreSkippedAndScanningGoesOn) {
    struct Case {
        const char* Name;
        QString Code;
        CodeFormat Format;
        // What the script answers. It is empty where the code must be refused before the script is
        // asked, which the last check in the loop relies on.
        std::optional<BarcodeProcessingResult> Verdict;
        QStringList Snackbars;
    };
    using enum BarcodeProcessingResultOption;
    // The code with the letter has the right length of 13, so its length alone cannot be why it is
    // refused.
    const Case cases[] = {
        {"wrong check digit", u"4006381333932"_s, CodeFormat::EAN_13, std::nullopt, {}},
        {"letters in an EAN", u"40063813A3931"_s, CodeFormat::EAN_13, std::nullopt, {}},
        {"invalid with a message",
         u"P-1"_s,
         CodeFormat::QR_CODE,
         BarcodeProcessingResult{.Result = invalid, .ErrorMessage = u"Not one of our parts"_s},
         {u"Not one of our parts"_s}},
        {"invalid without a message", u"P-1"_s, CodeFormat::QR_CODE, BarcodeProcessingResult{.Result = invalid}, {}},
    };
    for (const Case& c : cases) {
        views->Snackbars.clear();
        const auto scanner = Scanning(BarcodeScannerMode::ScanOneAndClose);
        QStringList checked;
        scanner->SetBarcodeProcessing([&](QString code) {
            checked.append(code);
            return TaskFromResult(c.Verdict);
        });
        EXPECT_TRUE(Await(scanner->NotifyResultAsync(c.Code, c.Format))) << c.Name;
        EXPECT_EQ(ValuesOf(scanner->Results()), QList<ScanResult>()) << c.Name;
        EXPECT_EQ(views->Snackbars, c.Snackbars) << c.Name;
        // A code that cannot be right for its format never reaches the script.
        EXPECT_EQ(checked.isEmpty(), !c.Verdict.has_value()) << c.Name;
    }
    // Neither record is cleared in the loop, so these two checks cover all four cases at once.
    EXPECT_EQ(sounds->Played, QStringList());
    EXPECT_EQ(view->Closes, 0);
}

TEST_F(BarcodeScannerViewModelTest, TheScriptsDataReplacesTheScannedTextWhileTheCodeStays) {
    const auto scanner = Scanning(BarcodeScannerMode::ScanOneAndClose);
    // The answer sets no Result, and the default lets the code pass. Without a script the third
    // field of a result is the scanned text itself.
    scanner->SetBarcodeProcessing([](QString code) {
        return TaskFromResult(
            std::optional<BarcodeProcessingResult>(BarcodeProcessingResult{.Data = u"Part "_s + code}));
    });
    EXPECT_FALSE(Await(scanner->NotifyResultAsync(u"4006381333931"_s, CodeFormat::EAN_13)));
    WaitUntil([&] { return view->Closes == 1; });
    EXPECT_EQ(ValuesOf(scanner->Results()),
              QList<ScanResult>({{u"4006381333931"_s, CodeFormat::EAN_13, u"Part 4006381333931"_s}}));
}

TEST_F(BarcodeScannerViewModelTest, HoldToScanIsTheFirstModeAndTheChosenModeAndSoundOutliveTheDialog) {
    const auto first = Scanner(BarcodeScannerMode::ScanOneAndClose);
    EXPECT_TRUE(first->HoldToScanModeActive());
    EXPECT_TRUE(first->SoundOn());
    EXPECT_FALSE(first->IsScanning());
    // The code is dropped because the button is not held, yet the answer is true: the view has to
    // keep reporting for when it is.
    EXPECT_TRUE(Await(first->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE)));
    EXPECT_EQ(ValuesOf(first->Results()), QList<ScanResult>());
    // Holding the button scans.
    first->SetIsScanning(true);
    EXPECT_EQ(first->ScannerLineColor(), QColor(255, 0, 0));
    EXPECT_EQ(first->HoldColor(), u"Primary_Intensity600"_s);
    first->SetIsScanning(false);
    EXPECT_EQ(first->HoldColor(), u"Primary_Intensity400"_s);

    // Leaving hold-to-scan starts scanning at once, with no button to press. Both commands move
    // away from the defaults, so the second dialog can show that it read the stored values.
    Await(first->ScanModeCommand()->ExecuteAsync());
    Await(first->SwitchSoundCommand()->ExecuteAsync());
    EXPECT_FALSE(first->HoldToScanModeActive());
    EXPECT_TRUE(first->IsScanning());
    // Awaited so that both choices are stored before the next dialog loads them.
    Await(first->CloseCommand()->ExecuteAsync());
    EXPECT_TRUE(first->IsCancelled());

    const auto second = Scanner(BarcodeScannerMode::ScanOneAndClose);
    EXPECT_TRUE(second->IsScanning());
    EXPECT_FALSE(second->SoundOn());
    EXPECT_FALSE(second->HoldToScanModeActive());
    // Also after a restart, which reads what was stored afresh, from the file that every version names alike.
    EXPECT_TRUE(
        QFile::exists(folder.filePath(u"settings/Korvid.Components.Scanner.BarcodeScannerViewModel.Settings.json"_s)));
    // A new provider over the same folder has nothing in memory, so the answer has to come from
    // the file.
    settings = std::make_shared<SettingsStorageProvider>(folder.path());
    EXPECT_TRUE(Scanner(BarcodeScannerMode::ScanOneAndClose)->IsScanning());

    // A lookup always holds to scan and offers no mode button, whatever was stored.
    const auto alwaysStored = Scanner(BarcodeScannerMode::ScanAndGetResults);
    PendingLookups lookups;
    // The auto-scan mode stored above has been loaded by now, and it still must not apply to a
    // lookup.
    alwaysStored->SetGetResults(lookups.Function());
    EXPECT_TRUE(alwaysStored->HoldToScanModeActive());
    EXPECT_FALSE(alwaysStored->IsScanning());
    // Not awaited: if the code did start a lookup, nobody would answer it and the wait would not
    // end. An ignored code leaves a task that is already complete.
    const Task<bool> ignored = alwaysStored->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE);
    EXPECT_EQ(lookups.Texts, QStringList());
    EXPECT_TRUE(ignored.IsCompleted());
    Await(second->ScanModeCommand()->ExecuteAsync());
    const auto lookup = Scanner(BarcodeScannerMode::ScanAndGetResults);
    EXPECT_TRUE(lookup->HoldToScanModeActive());
    EXPECT_FALSE(lookup->ScanModeButtonVisible());
}

TEST_F(BarcodeScannerViewModelTest, ADialogThatCouldNotReadTheStoredChoiceLeavesItAsItWas) {
    // Stores the opposite of both defaults, sound off and auto-scan, so that defaults written over
    // them would be noticed.
    const auto first = Scanner(BarcodeScannerMode::ScanOneAndClose);
    Await(first->ScanModeCommand()->ExecuteAsync());
    Await(first->SwitchSoundCommand()->ExecuteAsync());
    Await(first->CloseCommand()->ExecuteAsync());

    // A folder where the file goes fails the read; the file is back by the time the dialog closes.
    const QString file = folder.filePath(u"settings/%1.json"_s.arg(BarcodeScannerSettings::SettingsName));
    // Moved aside and not deleted, because the same content has to be back before the dialog
    // closes.
    ASSERT_TRUE(QFile::rename(file, file + u".kept"_s));
    ASSERT_TRUE(QDir().mkdir(file));
    const auto unread = Scanner(BarcodeScannerMode::ScanOneAndClose);
    // After a failed read the dialog works with the defaults, as on first use.
    EXPECT_TRUE(unread->SoundOn());
    EXPECT_TRUE(unread->HoldToScanModeActive());
    EXPECT_TRUE(log.Contains(u"The scanner's settings could not be read."_s));
    // Removes only an empty folder, so this also fails if the dialog has put anything into it.
    ASSERT_TRUE(QDir().rmdir(file));
    ASSERT_TRUE(QFile::rename(file + u".kept"_s, file));
    Await(unread->CloseCommand()->ExecuteAsync());

    const auto next = Scanner(BarcodeScannerMode::ScanOneAndClose);
    // The dialog in between closed with its defaults, sound on and hold-to-scan. Had that close
    // stored them, these checks would find them instead of the first dialog's choices.
    EXPECT_FALSE(next->SoundOn());
    EXPECT_FALSE(next->HoldToScanModeActive());

    // A damaged file is set aside and starts afresh, so the next choice is stored again.
    Await(next->CloseCommand()->ExecuteAsync());
    {
        // The enclosing block ends the file object, which flushes and closes it before the next
        // dialog reads it. The text breaks off in the middle of a value and so is not valid JSON.
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{\"SoundOn\": fal");
    }
    const auto afresh = Scanner(BarcodeScannerMode::ScanOneAndClose);
    EXPECT_TRUE(afresh->SoundOn());
    Await(afresh->SwitchSoundCommand()->ExecuteAsync());
    Await(afresh->CloseCommand()->ExecuteAsync());
    EXPECT_FALSE(Scanner(BarcodeScannerMode::ScanOneAndClose)->SoundOn());
}

TEST_F(BarcodeScannerViewModelTest, ACloseDuringTheCodesSoundWinsAndTheDialogClosesOnce) {
    sounds->Hold = true;
    const auto scanner = Scanning(BarcodeScannerMode::ScanOneAndClose);
    // The report is answered while the sound still plays; only the close of the dialog waits for
    // the sound.
    EXPECT_FALSE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE)));
    ASSERT_EQ(sounds->Played, QStringList({u"scannerCodeScanned"_s}));
    // Three closes compete from here: the user's during the sound, the one that the accepted code
    // would bring once its sound ends, and the direct call after that. Only the first may count,
    // which is why the scan stays cancelled although a code was accepted.
    Await(scanner->CloseCommand()->ExecuteAsync());
    sounds->EndSound();
    Await(scanner->CloseAsync(false));
    EXPECT_EQ(view->Closes, 1);
    EXPECT_TRUE(scanner->IsCancelled());
    scanner->Dispose();
    // Disposing of one scanner disposes of two players, though only one sound was played here.
    EXPECT_EQ(sounds->Disposed, 2);
}

TEST_F(BarcodeScannerViewModelTest, ASoundThatTheCloseCancelsIsNoFault) {
    // Hides the fixture's member of the same name for the length of this test.
    const LogCapture log;
    sounds->Hold = true;
    for (const BarcodeScannerMode mode : {BarcodeScannerMode::ScanOneAndClose, BarcodeScannerMode::ScanMultiple}) {
        const auto scanner = Scanning(mode);
        Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE));
        sounds->CancelSound();
        scanner->Dispose();
    }
    // One sound for each mode. A new code in the collecting mode otherwise sounds twice, so the
    // cancelled first sound must not be followed by the second.
    EXPECT_EQ(sounds->Played.size(), 2);
    EXPECT_EQ(log.Text(LogLevel::Warn), "");
}

TEST_F(BarcodeScannerViewModelTest, ALookupShowsItsElementsOrSaysWhyNotAndKeepsWhatItShowed) {
    const auto scanner = Scanning(BarcodeScannerMode::ScanAndGetResults);
    PendingLookups lookups;
    scanner->SetGetResults(lookups.Function());
    const auto element = Make<Element>();
    using enum BarcodeProcessingResultOption;
    // The order of the rows matters, because each starts with what the one before left on show.
    // The first shows the element, and the next three bring no valid answer and must keep it. The
    // last is a valid answer without data, which clears the list and shows no message; it differs
    // from the missing answer in the second row, which says that nothing was found.
    const struct {
        std::optional<BarcodeSearchResult> Answer;
        QStringList Snackbars;
        ElementViewModels Data;
    } cases[] = {
        {BarcodeSearchResult{.Data = {element}}, {}, {element}},
        {std::nullopt, {u"Nothing found for this barcode"_s}, {element}},
        {BarcodeSearchResult{.Result = invalid}, {u"Barcode could not be processed"_s}, {element}},
        {BarcodeSearchResult{.Result = invalid, .ErrorMessage = u"Retired part"_s}, {u"Retired part"_s}, {element}},
        {BarcodeSearchResult{}, {}, {}},
    };
    for (const auto& c : cases) {
        views->Snackbars.clear();
        const Task<bool> reported = scanner->NotifyResultAsync(u"P-1"_s, CodeFormat::QR_CODE);
        // The report stays open for as long as the lookup runs, and then answers true even for a
        // hit, since a lookup does not end the dialog.
        EXPECT_FALSE(reported.IsCompleted());
        lookups.Answer(c.Answer);
        EXPECT_TRUE(Await(reported));
        EXPECT_EQ(views->Snackbars, c.Snackbars);
        EXPECT_EQ(scanner->Data(), c.Data);
        EXPECT_EQ(scanner->DataFirstEntry(), c.Data.isEmpty() ? nullptr : c.Data.first());
    }
    // Codes that are looked up do not count as scan results, so nothing is collected for the
    // caller.
    EXPECT_EQ(ValuesOf(scanner->Results()), QList<ScanResult>());
    EXPECT_EQ(view->Closes, 0);

    // A failing lookup says so, not that it found nothing, and the scanner stays for the next code.
    const Task<bool> found = scanner->NotifyResultAsync(u"P-1"_s, CodeFormat::QR_CODE);
    // The last row above emptied the list. The element is shown again so that the failing lookup
    // has something to keep.
    lookups.Answer(BarcodeSearchResult{.Data = {element}});
    EXPECT_TRUE(Await(found));
    views->Snackbars.clear();
    const Task<bool> failing = scanner->NotifyResultAsync(u"P-2"_s, CodeFormat::QR_CODE);
    lookups.Fail(u"Catalogue offline"_s);
    EXPECT_TRUE(Await(failing));
    EXPECT_EQ(views->Snackbars, QStringList({u"This barcode could not be looked up"_s}));
    // The failure is reported by the snackbar and the log alone; an error page would cover a
    // scanner that can go on.
    EXPECT_EQ(views->ErrorPages, QStringList());
    EXPECT_EQ(scanner->Data(), ElementViewModels({element}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Catalogue offline"_s)) << log.Text();
    EXPECT_EQ(view->Closes, 0);
}

TEST_F(BarcodeScannerViewModelTest, CodesDuringALookupEndInOneMoreLookupOfTheLatest) {
    const auto scanner = Scanning(BarcodeScannerMode::ScanAndGetResults);
    PendingLookups lookups;
    scanner->SetGetResults(lookups.Function());
    const auto first = Make<Element>();
    const auto latest = Make<Element>();

    const Task<bool> a = scanner->NotifyResultAsync(u"P-1"_s, CodeFormat::QR_CODE);
    // While the first lookup is pending, further codes are answered at once and only noted. P-3
    // replaces P-2, which is never looked up.
    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"P-2"_s, CodeFormat::QR_CODE)));
    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"P-3"_s, CodeFormat::QR_CODE)));
    // This answer is already out of date. It lets the waiting lookup go on to P-3, and what it
    // found must not be what stays on show.
    lookups.Answer(BarcodeSearchResult{.Data = {first}});
    WaitUntil([&] { return lookups.Texts.size() == 2; });
    ASSERT_EQ(lookups.Texts, QStringList({u"P-1"_s, u"P-3"_s}));
    // The first report covers the follow-up lookup too and completes only once P-3 has been
    // answered.
    EXPECT_FALSE(a.IsCompleted());
    lookups.Answer(BarcodeSearchResult{.Data = {latest}});
    EXPECT_TRUE(Await(a));
    EXPECT_EQ(scanner->Data(), ElementViewModels({latest}));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, u"'BarcodeScannerViewModel': Update cancelled"_s)) << log.Text();
}

TEST_F(BarcodeScannerViewModelTest, ASaveThatTouchesWhatTheLookupReadLooksUpAgain) {
    const auto scanner = Scanning(BarcodeScannerMode::ScanAndGetResults);
    PendingLookups lookups;
    // Marks Part p1 as read by each lookup, as a real query would. This is what a later save is
    // compared with.
    lookups.OnCall = [&] { queried.Raise({u"Part"_s, QStringList{u"p1"_s}}); };
    scanner->SetGetResults(lookups.Function());
    const Task<bool> reported = scanner->NotifyResultAsync(u"P-1"_s, CodeFormat::QR_CODE);
    // An answer without data leaves the list empty, so the wait further down can tell when the
    // second answer has arrived.
    lookups.Answer(BarcodeSearchResult{});
    EXPECT_TRUE(Await(reported));

    // The lookup did not read p2, so this save does not concern it; the next one names p1 and
    // repeats the lookup with the same text.
    saved.Raise({{{u"Part"_s, {u"p2"_s}}}});
    saved.Raise({{{u"Part"_s, {u"p1"_s}}}});
    WaitUntil([&] { return lookups.Texts.size() == 2; });
    EXPECT_EQ(lookups.Texts, QStringList({u"P-1"_s, u"P-1"_s}));
    const auto found = Make<Element>();
    lookups.Answer(BarcodeSearchResult{.Data = {found}});
    WaitUntil([&] { return !scanner->Data().isEmpty(); });
    EXPECT_EQ(scanner->Data(), ElementViewModels({found}));

    // Once the dialog closes, a save looks nothing up: its answer would show over the page underneath.
    Await(scanner->CloseCommand()->ExecuteAsync());
    saved.Raise({{{u"Part"_s, {u"p1"_s}}}});
    // Lets queued work run first, so that the check does not pass merely because a lookup has not
    // started yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(lookups.Texts.size(), 2);
}

// A code counts as known only if both text and format match, so PUMP-7 as a QR code and as
// CODE_128 are two entries.
TEST_F(BarcodeScannerViewModelTest, ACollectingScanListsEachCodeAndFormatOnceAndSignalsEveryArrival) {
    const QString scanned = u"scannerCodeScanned"_s;
    const QString exists = u"scannerCodeExists"_s;
    for (const bool soundOn : {true, false}) {
        sounds->Played.clear();
        const auto scanner = Scanning(BarcodeScannerMode::ScanMultiple);
        scanner->SetSoundOn(soundOn);
        // An empty list gives no number at all, not zero.
        EXPECT_EQ(scanner->NumberOfBarcodes(), std::nullopt);
        EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE)));
        EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::CODE_128)));
        // Waits for an arrival signal to end, since a code that is repeated during its own signal
        // makes no sound.
        WaitUntil([&] { return scanner->Barcodes().size() == 2 && !scanner->Barcodes()[1]->IsAdded(); });
        const auto first = scanner->Barcodes()[0];
        EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE)));
        QCoreApplication::processEvents();

        EXPECT_EQ(ValuesOf(scanner->Results()), QList<ScanResult>({{u"PUMP-7"_s, CodeFormat::QR_CODE, u"PUMP-7"_s},
                                                                   {u"PUMP-7"_s, CodeFormat::CODE_128, u"PUMP-7"_s}}));
        // The repeated code finds the entry that it has, which now says that it exists.
        ASSERT_EQ(scanner->Barcodes().size(), 2);
        EXPECT_EQ(scanner->Barcodes()[0], first);
        EXPECT_EQ(scanner->NumberOfBarcodes(), 2);
        // Each new code sounds twice and a known one once: 2 + 2 + 1 = 5 sounds. With the sound
        // off the same codes are listed in silence.
        EXPECT_EQ(sounds->Played, soundOn ? QStringList({scanned, scanned, scanned, scanned, exists}) : QStringList());
        EXPECT_EQ(view->Closes, 0);
    }
}

TEST_F(BarcodeScannerViewModelTest, TheSendButtonHandsOverTheListWhichADeletedCodeLeavesForGood) {
    const auto scanner = Scanning(BarcodeScannerMode::ScanMultiple);
    const auto send = scanner->SendButton();
    // Two calls must give the same button objects and not a new set each time, since `send` is
    // compared and watched throughout the test.
    EXPECT_EQ(scanner->TitleBarButtons(), scanner->TitleBarButtons());
    EXPECT_EQ(scanner->TitleBarButtons().last(), send);
    EXPECT_EQ(scanner->TitleBarButtonsOneCodeView(), scanner->TitleBarButtons().first(2));
    EXPECT_FALSE(send->CanExecute());
    EXPECT_FALSE(send->BadgeVisible());

    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE)));
    WaitUntil([&] { return send->CanExecute(); });
    EXPECT_EQ(send->Badge(), 1);
    // Taking the code off the list disables sending again, and the same code scanned afterwards counts as new.
    Await(scanner->Barcodes()[0]->DeleteCommand()->ExecuteAsync());
    EXPECT_TRUE(scanner->IsBarcodeListEmpty());
    EXPECT_FALSE(send->CanExecute());
    sounds->Played.clear();
    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE)));
    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"WO-1001"_s, CodeFormat::QR_CODE)));
    // Two new codes with two sounds each. Waiting for all four matters because the second sound of
    // a code follows later than its report.
    WaitUntil([&] { return sounds->Played.size() == 4; });
    // Not one of them is the sound for a known code, so the deleted PUMP-7 is really forgotten and
    // not just hidden.
    EXPECT_EQ(sounds->Played, QStringList(4, u"scannerCodeScanned"_s));
    EXPECT_EQ(send->Badge(), 2);

    Await(send->Command()->ExecuteAsync());
    EXPECT_EQ(view->Closes, 1);
    // Sending closes the dialog as a success, so the caller receives the list; the close button
    // would have marked it as cancelled.
    EXPECT_FALSE(scanner->IsCancelled());
    EXPECT_EQ(ValuesOf(scanner->Results()), QList<ScanResult>({{u"PUMP-7"_s, CodeFormat::QR_CODE, u"PUMP-7"_s},
                                                               {u"WO-1001"_s, CodeFormat::QR_CODE, u"WO-1001"_s}}));
    // The dialog is over: a code that the camera still reports is not listed.
    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"WO-1002"_s, CodeFormat::QR_CODE)));
    EXPECT_EQ(scanner->Results().size(), 2);
}

TEST_F(BarcodeScannerViewModelTest, ACodeThatTheScriptPassesAfterTheDialogEndedIsNeitherListedNorShown) {
    for (const auto mode : {BarcodeScannerMode::ScanMultiple, BarcodeScannerMode::ScanOneAndClose}) {
        sounds->Played.clear();
        views->Snackbars.clear();
        view->Closes = 0;
        const auto scanner = Scanning(mode);
        std::deque<TaskCompletionSource<std::optional<BarcodeProcessingResult>>> verdicts;
        // Leaves each verdict open, so that the dialog can end while the script is still thinking
        // about both codes.
        scanner->SetBarcodeProcessing([&](QString) {
            verdicts.emplace_back();
            return verdicts.back().GetTask();
        });
        const Task<bool> passed = scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE);
        const Task<bool> refused = scanner->NotifyResultAsync(u"PUMP-8"_s, CodeFormat::QR_CODE);
        // One mode ends with false and the other with true, so a late verdict is tried after both
        // ways of closing.
        Await(mode == BarcodeScannerMode::ScanMultiple ? scanner->CloseAsync(false) : scanner->CloseAsync(true));
        // A default result means that the code passes, so only the end of the dialog keeps it off
        // the list. In the single-scan mode it must not close the dialog a second time either.
        verdicts[0].TrySetResult(BarcodeProcessingResult{});
        verdicts[1].TrySetResult(BarcodeProcessingResult{.Result = BarcodeProcessingResultOption::invalid,
                                                         .ErrorMessage = u"Not one of our parts"_s});
        // Both reports have to finish even though the dialog is over, and what follows is checked
        // only after that.
        Await(passed);
        Await(refused);
        QCoreApplication::processEvents();
        EXPECT_EQ(scanner->Results().size(), 0);
        EXPECT_EQ(sounds->Played, QStringList());
        // Its snackbar would land on the page underneath.
        EXPECT_EQ(views->Snackbars, QStringList());
        EXPECT_EQ(view->Closes, 1);
    }
}

// Steps through the signal by hand. A new code plays its first sound with IsAdded still false,
// turns it true for the second sound and false again when that ends. A known code turns it true at
// once, for a single sound.
TEST_F(BarcodeScannerViewModelTest, ACodeAgainDuringItsArrivalSignalNeitherRestartsItNorSoundsAgain) {
    sounds->Hold = true;
    const auto scanner = Scanning(BarcodeScannerMode::ScanMultiple);
    const auto scan = [&] { EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"PUMP-7"_s, CodeFormat::QR_CODE))); };
    scan();
    ASSERT_EQ(scanner->Barcodes().size(), 1);
    const auto entry = scanner->Barcodes()[0];
    EXPECT_FALSE(entry->IsAdded());
    sounds->EndSound();
    WaitUntil([&] { return entry->IsAdded(); });
    // Ends the second sound, which started when the first one ended.
    sounds->EndSound();
    WaitUntil([&] { return !entry->IsAdded(); });

    scan();
    EXPECT_TRUE(entry->IsAdded());
    // Comes while the signal for the known code is still running, so it must add no fourth sound
    // and leave the entry as it is.
    scan();
    EXPECT_EQ(sounds->Played, QStringList({u"scannerCodeScanned"_s, u"scannerCodeScanned"_s, u"scannerCodeExists"_s}));
    sounds->EndSound();
    WaitUntil([&] { return !entry->IsAdded(); });
    // Four scans of one code still leave a single entry, the same object as at the start.
    EXPECT_EQ(scanner->Barcodes(), ObjectList<ScanResultAdapter>({entry}));
}

TEST_F(BarcodeScannerViewModelTest, AListedCodeIsDrawnThreeTimesAsWideAsHighUnlessItCannotBe) {
    images = std::make_shared<ImageService>();
    const auto scanner = Scanning(BarcodeScannerMode::ScanMultiple);
    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"4006381333931"_s, CodeFormat::EAN_13)));
    ASSERT_EQ(scanner->Barcodes().size(), 1);
    const auto entry = scanner->Barcodes()[0];
    EXPECT_GT(entry->ImageHeight(), 0);
    EXPECT_EQ(entry->ImageWidth(), 3 * entry->ImageHeight());
    // The picture is drawn after the entry is listed, while its size is known from the start, so
    // the list can reserve the space.
    WaitUntil([&] { return !entry->ImageSource().isEmpty(); });
    // The source is a data URI. Everything after its first comma is the picture:
    // "data:image/png;base64,AAAA" gives "AAAA".
    const QImage drawn = QImage::fromData(QByteArray::fromBase64(entry->ImageSource().section(u',', 1).toLatin1()));
    EXPECT_GE(drawn.height(), entry->ImageHeight());
    // On its white plate, so that it reads over the camera's picture.
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::white));

    // Without an image service the code is still listed with its text, just with no picture.
    images.reset();
    const auto undrawn = Scanning(BarcodeScannerMode::ScanMultiple);
    EXPECT_TRUE(Await(undrawn->NotifyResultAsync(u"P-1"_s, CodeFormat::QR_CODE)));
    QCoreApplication::processEvents();
    EXPECT_EQ(undrawn->Barcodes()[0]->ImageSource(), QString());
    EXPECT_EQ(undrawn->Barcodes()[0]->Code(), u"P-1"_s);
}

/// The script's lookup over the real data manager: it reads an order, may wait for the test, and then marks the order
/// as scanned, as a package does that records what was scanned.
class ScriptLookupTest : public BarcodeScannerViewModelTest {
protected:
    // Sets up one order to read and the script's global state: a counter of lookups and a gate.
    // Calling hold() closes the gate with a pending promise, and open() resolves it.
    ScriptLookupTest() {
        data.Insert(u"Order"_s, u"o1"_s, {{u"Subject"_s, u"Leak"_s}});
        data.Js.Load(uR"(
            var lookups = 0, gate = null, open = null;
            var hold = () => { gate = new Promise(resolve => open = resolve); };
        )"_s);
    }

    std::shared_ptr<BarcodeScannerViewModel> ScriptScanner() {
        // Queries and saves come from the real data manager, so the lookup's own reads and writes
        // reach the scanner as events. Only synchronization is raised by the test. No settings are
        // loaded; scanning is switched on directly below.
        auto scanner =
            Make<BarcodeScannerViewModel>(BarcodeScannerServices{.Changes = {.QueryPerformed = &data->QueryPerformed,
                                                                             .SavedData = &data->DataChanged,
                                                                             .SynchronizedData = &synchronized}});
        scanner->SetScannerMode(BarcodeScannerMode::ScanAndGetResults);
        scanner->SetView(view);
        scanner->SetIsScanning(true);
        // The count goes up after the order is read and before the gate, so a count of 2 means
        // that the second lookup has read the order and is about to wait. The gate is cleared
        // before the wait and so holds back only one lookup; the fresh one that follows runs
        // straight through. The save writes to the very order that was read, which must not set
        // off another lookup.
        const BarcodeScannerConfigurationUtility options(*data.Js.Snapshot(uR"(({ getResults: async code => {
            const order = await load('Order', 'o1');
            ++lookups;
            if (gate) { const waiting = gate; gate = null; await waiting; }
            await data.saveAsync(async api => { await api.updateAsync(order, { Subject: code + ' #' + lookups }); });
            return { result: 'valid', data: [] };
        } }))"_s));
        scanner->SetGetResults(options.GetResults());
        return scanner;
    }

    // Counts the runs of the script itself, so a repeat that no scanned code asked for is
    // included.
    int Lookups() { return data.Js.Eval(u"lookups"_s).AsInt32(); }

    TestData data;
    Event<DataChangedEventArgs> synchronized;
};

TEST_F(ScriptLookupTest, ALookupThatSavesWhatItReadEndsWhileAChangeFromElsewhereStillLooksUpAgain) {
    const auto scanner = ScriptScanner();
    EXPECT_TRUE(Await(scanner->NotifyResultAsync(u"P-1"_s, CodeFormat::QR_CODE)));
    // The lookup's own save raises a change event. The queued work has to run before the count is
    // read, or a lookup started by that event would be missed.
    data.Settle();
    RunQueuedWork();
    EXPECT_EQ(Lookups(), 1);
    // The code and the count at the time of the save, which proves that the lookup did write to
    // the order.
    EXPECT_EQ(data.Database.Column(u"SELECT Subject FROM `Order`"_s), ValueList{u"P-1 #1"_s});

    // A synchronization that adopts the order while the lookup waits drops that answer for a fresh one.
    data.Js.Run(u"hold()"_s);
    const Task<bool> reported = scanner->NotifyResultAsync(u"P-2"_s, CodeFormat::QR_CODE);
    // The lookup must have read the order before the change is raised, or the change would have
    // nothing to conflict with.
    WaitUntil([&] { return Lookups() == 2; });
    synchronized.Raise({{{u"Order"_s, {u"o1"_s}}}});
    RunQueuedWork();
    data.Js.Run(u"open()"_s);
    EXPECT_TRUE(Await(reported));
    data.Settle();
    RunQueuedWork();
    // One for P-1, one for P-2 whose answer was dropped, and one that replaced it. The save of the
    // third does not lead to a fourth.
    EXPECT_EQ(Lookups(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, u"'BarcodeScannerViewModel': Update cancelled"_s)) << log.Text();

    // And a save from elsewhere once it has ended.
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Drip' })"_s);
    // This lookup is started by the save and not by a code, so there is no report to await and the
    // test watches the count.
    WaitUntil([&] { return Lookups() == 4; });
}

} // namespace
} // namespace Korvid
