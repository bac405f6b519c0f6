/*
 * Drives the native demo view-model through its public properties and commands, then reads back
 * rows, menus, snackbars and attachment records. The fixture installs a device, view services and
 * a GUID service before it builds the view-model, so that all of them exist during its
 * construction. Time moves when a test advances the manual timers, which makes queue places,
 * transfers and snackbar ticks repeatable. The recording doubles keep what menu entries and
 * download requests ask for, and tests compare those records with exact lists. Tests of single
 * rows, menu entries or attachment handlers do without the fixture and create just what they need.
 */
#include "screens/showcase/NativeDemoViewModel.h"

#include "foundation/guid/GuidService.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "screens/showcase/HandlerMock.h"
#include "screens/showcase/NativeDemoSamples.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/elements/overview/OverviewMenuViewModel.h"
#include "ui/menus/items/IMenuItemHost.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Status = IAttachmentHandler::StatusTypes;
using Error = IAttachmentHandler::ErrorTypes;

/// Records what a menu entry asks of its menu.
class RecordingMenuHost final : public IMenuItemHost {
public:
    Task<> ShowSubMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>>, MenuAnchor) override { return {}; }
    void ShowSnackbar(const QString& message) override { Snackbars.append(message); }
    // Keeps the message of the failure and reports success to the caller, so a failing entry does
    // not end the test by itself. Tests that run entries therefore check that Errors is empty.
    Task<> ShowErrorAsync(std::exception_ptr error) override {
        Errors.append(MessageOf(error));
        return {};
    }

    QStringList Snackbars;
    QStringList Errors;
};

/// An attachment manager that is no HandlerMock.
class RecordingManager final : public IAttachmentManagerInternal {
public:
    // Counts the request and changes nothing on the handler. A record that does change with this
    // manager as its owner was thus moved by the demo handler and not by the manager.
    Task<> StartDownloadAsync(std::shared_ptr<AttachmentHandler>) override {
        ++Requests;
        return {};
    }
    void StopDownload(AttachmentHandler&) override {}
    Task<> UpdateAttachmentHandlerAsync(std::shared_ptr<AttachmentHandler>) override { return {}; }

    int Requests = 0;
};

/// Keeps every native menu open, as a user who has not chosen yet.
class OpenMenuViewServices final : public FakeViewServices {
public:
    // The base call receives the menu, and its own task is detached because the caller gets
    // another one, which stays pending. A command that awaited the returned task could not
    // complete while the menu is open.
    Task<> DisplayPopupMenuAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems, QQuickItem* anchor,
                                 QList<MenuPositioning> preferredPositionings) override {
        Detach(FakeViewServices::DisplayPopupMenuAsync(std::move(menuItems), anchor, std::move(preferredPositionings)));
        return open_.GetTask();
    }
    // Works as the plain popup does, but also hands on the element shown with the entries, which
    // tests read back as Element of the recorded menu.
    Task<> DisplayPopupMenuWithElementUiAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> menuItems,
                                              std::shared_ptr<ObservableObject> element, QQuickItem* anchor,
                                              QList<MenuPositioning> preferredPositionings) override {
        Detach(FakeViewServices::DisplayPopupMenuWithElementUiAsync(std::move(menuItems), std::move(element), anchor,
                                                                    std::move(preferredPositionings)));
        return open_.GetTask();
    }

private:
    // No method here completes this source, and every menu gets its task, so each menu counts as
    // open until the service is gone.
    const TaskCompletionSource<> open_;
};

/// The view-model on a desktop in English, with time standing still.
class NativeDemoViewModelTest : public testing::Test {
protected:
    // The order of the members matters. They are constructed from top to bottom and destroyed in
    // reverse, so the view-model comes last: culture, timers and services are in place before it
    // starts, and they outlive it.
    ScopedCulture culture;
    ManualTimers timers;
    std::shared_ptr<DeviceConfiguration> device = Make<DeviceConfiguration>(DeviceConfiguration::Options{});
    ScopedService deviceService{Service::DeviceConfiguration, device};
    // Held as the base type because tests read Menus, while the object is the variant whose menus
    // stay open.
    std::shared_ptr<FakeViewServices> views = std::make_shared<OpenMenuViewServices>();
    ScopedService viewService{Service::ViewServices, views};
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    std::shared_ptr<NativeDemoViewModel> samples = Make<NativeDemoViewModel>();

    // Takes the position in Attachments(), counted from 0. The reference points into the
    // view-model's record, so use it while samples is alive.
    AttachmentHandler& Record(int index) const { return *samples->Attachments().at(index)->Record(); }
    // Counts from 1, like the properties it gathers: Snackbar(4) reads entry 3, which is
    // Snackbar4(). The number has to lie between 1 and 5, as nothing checks it before the array is
    // read.
    std::shared_ptr<SnackbarModel> Snackbar(int number) const {
        const std::shared_ptr<SnackbarViewModel> snackbars[] = {samples->Snackbar1(), samples->Snackbar2(),
                                                                samples->Snackbar3(), samples->Snackbar4(),
                                                                samples->Snackbar5()};
        return snackbars[number - 1]->Model();
    }
    // Returns every selected id and not just the first, so comparing with a list of one id also
    // proves that the former item lost its mark.
    QStringList SelectedItems() const {
        QStringList ids;
        for (const auto& item : samples->NavigationItems()) {
            if (item->IsSelected())
                ids.append(item->Id());
        }
        return ids;
    }
};

TEST_F(NativeDemoViewModelTest, ListsTheFourteenTextSizesLargestFirstKeepingTheOrderOfEqualOnes) {
    QStringList names;
    QList<double> sizes;
    for (const auto& row : samples->SizesAndTexts()) {
        names.append(row->Text());
        sizes.append(row->Size().toDouble());
    }
    // TabText, SmallText and Label are equal, and so are Caption and ButtonText.
    EXPECT_EQ(names,
              QStringList({"TitleBarHeight", "Headline1", "Headline2", "Headline3", "Headline4", "Body2", "Body1",
                           "ButtonTextLarge", "TabText", "SmallText", "Label", "Caption", "ButtonText", "MicroLabel"}));
    // The first row must hold the device's own value, which ties the sorted list to the device and
    // not only to its names.
    EXPECT_EQ(sizes.first(), device->TitleBarHeight());
    // With std::greater the check fails only where a later size exceeds an earlier one, so
    // neighbours of equal size pass. Their order is covered by the list of names.
    EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater()));

    // Read once: a later text scale leaves the rows as they were.
    device->SetFontScalingFactor(2);
    // sizes[1] was read before the scaling factor changed, so equality means that the Headline1
    // row still holds the old value.
    EXPECT_EQ(samples->SizesAndTexts()[1]->Size(), sizes[1]);

    // A size that is no number comes last, and the others keep their order.
    device->SetTitleBarHeight(std::nan(""));
    QStringList withNaN;
    // Asks the static function for new rows, since those of the view-model do not follow the
    // device. NaN compares false with every number in both directions, so sorting by a bare
    // greater-than would have no valid order and the function has to treat it apart.
    for (const auto& row : NativeDemoSamples::Sizes(*device))
        withNaN.append(row->Text());
    // mid(1) drops TitleBarHeight, which headed the first list, and leaves the other 13 names in
    // their former order.
    EXPECT_EQ(withNaN, names.mid(1) + QStringList{"TitleBarHeight"});
}

TEST_F(NativeDemoViewModelTest, ListsEveryColourOfTheThemeByItsTwoFirstParts) {
    const auto colors = samples->ColorsAndTexts();
    // Stops the test on another count, before first() and last() are read. A colour added to or
    // removed from the theme list changes this number.
    ASSERT_EQ(colors.size(), 140);
    EXPECT_EQ(colors.first()->Color(), ApplicationStyle::Transparent);
    EXPECT_EQ(colors.first()->Text(), "Transparent");
    EXPECT_EQ(colors.last()->Color(), ApplicationStyle::ContextMenu_ButtonSecondary);
    EXPECT_EQ(colors.last()->Text(), "ContextMenu, ButtonSecondary");
    EXPECT_EQ(colors.last()->Name(), "ContextMenu_ButtonSecondary");
    // Each position must equal the enum value, so the 140 rows cover 0 to 139 without a gap or a
    // duplicate. Transparent is therefore 0 and ContextMenu_ButtonSecondary is 139.
    for (int index = 0; index < colors.size(); ++index)
        EXPECT_EQ(int(colors[index]->Color()), index);
    EXPECT_EQ(NativeDemoSamples::ColorText(u"Primary_Intensity500"_s), "Primary, Intensity500");
    // The first underscore becomes a comma and a space, and everything from the second one on is
    // dropped: One_Two_Three loses Three.
    EXPECT_EQ(NativeDemoSamples::ColorText(u"One_Two_Three"_s), "One, Two");
}

TEST(ShowcaseRowsTest, ANewRowHoldsNoTextNorSizeAndTheFirstColourAndKeepsWhatIsWritten) {
    SizeAndText size;
    ColorAndText color;
    // An invalid variant differs from a size of 0, and a null string differs from an empty one, so
    // a row not yet filled can be told from one with an empty value.
    EXPECT_FALSE(size.Size().isValid());
    EXPECT_TRUE(size.Text().isNull());
    EXPECT_EQ(color.Color(), ApplicationStyle::Transparent);
    EXPECT_TRUE(color.Text().isNull());

    size.SetSize(12.5);
    size.SetText(u"Body1"_s);
    color.SetColor(ApplicationStyle::Primary_Intensity500);
    color.SetText(u"Primary, Intensity500"_s);
    EXPECT_EQ(size.Size(), 12.5);
    EXPECT_EQ(size.Text(), "Body1");
    // Name was not written here. It follows from the colour and keeps the underscore, whereas Text
    // is whatever was set.
    EXPECT_EQ(color.Name(), "Primary_Intensity500");
    EXPECT_EQ(color.Text(), "Primary, Intensity500");
}

TEST_F(NativeDemoViewModelTest, TheNavigationItemsMarkTheOneLastChosen) {
    const auto& items = samples->NavigationItems();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(SelectedItems(), QStringList{"id2"});
    // The third item has null details and the fifth has details that are empty but not null.
    // QString::isEmpty() is true for both, so only isNull() tells them apart.
    EXPECT_TRUE(items[2]->Details().isNull());
    EXPECT_TRUE(!items[4]->Details().isNull() && items[4]->Details().isEmpty());

    const auto host = std::make_shared<RecordingMenuHost>();
    // Selects through the entry's own action, the way a tap in the menu would, and not by calling
    // SetSelected. Index 3 holds id4.
    Await(items[3]->ActionAsync({}, host));
    EXPECT_EQ(SelectedItems(), QStringList{"id4"});
    EXPECT_TRUE(host->Errors.isEmpty());

    // An unknown id must throw before the present selection is cleared. Otherwise the next check
    // would find no item selected.
    EXPECT_THROW(samples->SetSelected(u"id9"_s), InvalidOperationException);
    EXPECT_EQ(SelectedItems(), QStringList{"id4"});
}

TEST_F(NativeDemoViewModelTest, TheMenusOpenWithoutAnAnchorAndTheirDisabledEntryTellsWhyInTheUsersLanguage) {
    samples->PopupMenuCommand()->Execute({});
    samples->PopupMenuItemWithIconCommand()->Execute({});
    samples->PopupMenuWithAttachmentsCommand()->Execute({});
    samples->PopupMenuWithNavigationMenuItemsCommand()->Execute({});
    // The menus are read by index from here on, so the test stops if one of the four commands
    // opened none. They are recorded in the order in which the commands ran.
    ASSERT_EQ(views->Menus.size(), 4u);
    // Folds caption and icon into one text per entry, such as "First+icon", so one list comparison
    // covers the order, the captions and the presence of icons.
    const auto captions = [](const QList<std::shared_ptr<PopupMenuItemModelBase>>& items) {
        QStringList texts;
        for (const auto& item : items)
            texts.append(item->Caption() + (item->IconName().isEmpty() ? u""_s : u"+icon"_s));
        return texts;
    };
    EXPECT_EQ(captions(views->Menus[0].NativeItems), QStringList({"First", "Second", "Disabled"}));
    EXPECT_EQ(captions(views->Menus[1].NativeItems), QStringList({"First+icon", "Second+icon", "Disabled+icon"}));
    EXPECT_EQ(captions(views->Menus[2].NativeItems), QStringList({"First+icon", "Second+icon", "Third+icon"}));
    EXPECT_EQ(views->Menus[3].NativeItems.size(), 5);
    for (const auto& menu : views->Menus)
        EXPECT_EQ(menu.Anchor, nullptr);
    // The cast yields null if the menu carries no element or one of another type, and the
    // assertion after it catches both.
    const auto element = std::dynamic_pointer_cast<OverviewMenuViewModel>(views->Menus[2].Element);
    ASSERT_TRUE(element);

    const auto host = std::make_shared<RecordingMenuHost>();
    // Runs the disabled entry and then an ordinary one with the same host. The single snackbar
    // expected below shows that the first entry adds no message of its own.
    Await(views->Menus[0].NativeItems[2]->ActionAsync({}, host));
    Await(views->Menus[0].NativeItems[0]->ActionAsync({}, host));
    EXPECT_EQ(host->Snackbars, QStringList{"Option Not Available"});
    EXPECT_TRUE(host->Errors.isEmpty());
}

TEST_F(NativeDemoViewModelTest, AMenuCommandEndsAtOnceSoThatEachTapOpensANewSetOfEntries) {
    // The order here decides where the menus are found below: each command runs twice, so command
    // k fills the places 2k and 2k + 1.
    const std::shared_ptr<ICommand> commands[] = {samples->PopupMenuCommand(), samples->PopupMenuItemWithIconCommand(),
                                                  samples->PopupMenuWithAttachmentsCommand(),
                                                  samples->PopupMenuWithNavigationMenuItemsCommand()};
    for (const auto& command : commands) {
        // The menu before is still open.
        EXPECT_TRUE(command->ExecuteAsync().IsCompletedSuccessfully());
        EXPECT_TRUE(command->ExecuteAsync().IsCompletedSuccessfully());
    }
    ASSERT_EQ(views->Menus.size(), 8u);
    // Steps through the pairs 0/1, 2/3 and 4/5, which belong to the first three commands. The pair
    // 6/7 comes from the navigation menu, which follows another rule and is compared after the
    // loop.
    for (std::size_t index = 0; index < 6; index += 2) {
        // Compares pointers: the entries must be different objects even though their captions are
        // equal.
        EXPECT_NE(views->Menus[index].NativeItems[0], views->Menus[index + 1].NativeItems[0]);
        EXPECT_EQ(views->Menus[index].NativeItems[0]->Caption(), views->Menus[index + 1].NativeItems[0]->Caption());
    }
    EXPECT_NE(views->Menus[4].Element, views->Menus[5].Element);
    // The navigation menu shows its own five entries each time.
    EXPECT_EQ(views->Menus[6].NativeItems, views->Menus[7].NativeItems);
}

TEST_F(NativeDemoViewModelTest, WithoutTheServiceThatItNeedsACommandFailsNamingIt) {
    // The view-model was built while the service was still set, so a failure now shows that a
    // command looks the service up when it runs and does not keep it from construction.
    Service::ViewServices.Reset();
    const std::pair<std::shared_ptr<ICommand>, QString> cases[] = {
        {samples->PopupMenuCommand(), u"Service.ViewServices"_s},
        {samples->PopupMenuItemWithIconCommand(), u"Service.ViewServices"_s},
        {samples->PopupMenuWithAttachmentsCommand(), u"Service.ViewServices"_s},
        {samples->PopupMenuWithNavigationMenuItemsCommand(), u"Service.ViewServices"_s},
        {samples->ReadBankCardCommand(), u"Service.ComponentProvider"_s},
    };
    for (const auto& [command, service] : cases) {
        // The failure must arrive in the returned task, already faulted when the call returns. An
        // exception thrown from ExecuteAsync itself would end the test here.
        const Task<> run = command->ExecuteAsync();
        ASSERT_TRUE(run.IsFaulted());
        EXPECT_EQ(MessageOf(run.Error()),
                  service + u" is not set! Make sure it is initialized in the Service class before it is used."_s);
    }
}

TEST(NativeDemoMenusTest, TheDisabledEntryTellsWhyInTheUsersLanguage) {
    // Has to be in scope before the entries are created and until the action has run, as the
    // message depends on the current culture. The fixture is left out because its own culture is
    // English.
    const ScopedCulture german(u"de-DE"_s);
    const auto host = std::make_shared<RecordingMenuHost>();
    Await(NativeDemoViewModel::MenuItems(true)[2]->ActionAsync({}, host));
    EXPECT_EQ(host->Snackbars, QStringList{"Option nicht verfügbar"});
}

TEST_F(NativeDemoViewModelTest, TheSnackbarsShowTheirFirstMessagesAndTheTimerAlternatesTheFourth) {
    EXPECT_EQ(Snackbar(1)->Text(), "Full Size Message: Mode Single");
    EXPECT_EQ(Snackbar(2)->Mode(), SnackbarMessageMode::PairMessage);
    EXPECT_EQ(Snackbar(2)->Action()->Text(), "Action");
    EXPECT_EQ(Snackbar(3)->Text(), "Single Mode - Visible for: 5 seconds");
    EXPECT_EQ(Snackbar(4)->Text(), "All Mode - Visible for: 5 seconds");
    EXPECT_TRUE(Snackbar(5)->SmallSize());
    // Joined with "or", so the check fails as soon as one of the three hides by itself. The third
    // and fourth are left out because they are shown for a limited time.
    EXPECT_FALSE(Snackbar(1)->AutoHide() || Snackbar(2)->AutoHide() || Snackbar(5)->AutoHide());

    // The first tick turns the fourth snackbar from single to pair mode and the next one turns it
    // back. Both timed snackbars are still visible while the ticks go on.
    timers.Advance(DemoSnackbars::TickInterval);
    EXPECT_EQ(Snackbar(4)->Text(), "All Mode: 5 seconds");
    EXPECT_EQ(Snackbar(4)->Mode(), SnackbarMessageMode::PairMessage);
    EXPECT_TRUE(Snackbar(3)->IsVisible());
    timers.Advance(DemoSnackbars::TickInterval);
    EXPECT_EQ(Snackbar(4)->Mode(), SnackbarMessageMode::SingleMessage);
    EXPECT_TRUE(Snackbar(4)->IsVisible());

    // Once the view has disappeared, three tick intervals end with the third and fourth hidden.
    // The first does not hide by itself and so stays.
    samples->Disappearing();
    timers.Advance(3 * DemoSnackbars::TickInterval);
    EXPECT_FALSE(Snackbar(3)->IsVisible());
    EXPECT_FALSE(Snackbar(4)->IsVisible());
    EXPECT_TRUE(Snackbar(1)->IsVisible());
}

TEST_F(NativeDemoViewModelTest, TheUploadsQueueThenTransferToTheirEndAndTheRemoteOneWaitsForItsRequest) {
    ASSERT_EQ(samples->Attachments().size(), 6u);
    EXPECT_EQ(Record(1).Status(), Status::Pending);
    EXPECT_EQ(Record(1).LastReportedQueuePosition(), 1);
    // Record 1 stands at place 1, so one queue step brings it to 0, and reaching 0 starts the
    // transfer within that same step. Its total size is then known while nothing has been
    // transferred yet.
    timers.Advance(DemoAttachmentHandler::QueueStep);
    EXPECT_EQ(Record(1).LastReportedQueuePosition(), 0);
    EXPECT_EQ(Record(1).Status(), Status::Synchronizing);
    EXPECT_EQ(Record(1).TotalSize(), 1200000);
    EXPECT_EQ(Record(1).TransferredSize(), 0);

    // Each second at least 10000 and less than 200000 more, so 7 to 120 seconds; the record shows a value a second.
    qint64 last = 0;
    int seconds = 0;
    // The limit of 200 rounds ends the loop if the transfer never finishes. It lies above the 120
    // seconds of the slowest transfer, so it does not cut off a valid one.
    while (Record(1).Status() == Status::Synchronizing && seconds < 200) {
        timers.Advance(DemoAttachmentHandler::TransferStep);
        ++seconds;
        const qint64 now = Record(1).TransferredSize().value_or(0);
        EXPECT_GE(now, last);
        // Allows two steps between two readings, because the record may show a value later than
        // the step that produced it.
        EXPECT_LT(now - last, 2 * 200000);
        EXPECT_LE(now, 1200000);
        last = now;
    }
    // Steps stay below 200000, so six of them cannot reach 1200000 and the seventh is the earliest
    // end. At the least step of 10000 it takes 1200000 / 10000 = 120.
    EXPECT_GE(seconds, 7);
    EXPECT_LE(seconds, 120);
    // Gives the other records time to reach their ends as well, and shows that the amount of the
    // finished one stays at its total.
    timers.Advance(120s);
    EXPECT_EQ(Record(1).TransferredSize(), 1200000);
    const struct {
        int Index;
        Status Final;
        std::optional<Error> ErrorType;
    } ends[] = {{1, Status::Finished, std::nullopt},    {2, Status::Error, Error::Temporary},
                {3, Status::Error, Error::Permanent},   {4, Status::Finished, std::nullopt},
                {5, Status::WithoutData, std::nullopt}, {0, Status::Remote, std::nullopt}};
    // Record 0 is still Remote after all this time, since nobody has requested it. An error type
    // is expected just for the two records that end in Error.
    for (const auto& end : ends) {
        SCOPED_TRACE(end.Index);
        EXPECT_EQ(Record(end.Index).Status(), end.Final);
        EXPECT_EQ(Record(end.Index).ErrorType(), end.ErrorType);
    }
    // The amount is absent and not 0, which tells a record without data from a transfer that has
    // just begun.
    EXPECT_EQ(Record(5).TransferredSize(), std::nullopt);

    // The remote one starts at its request, at its tenth place, and a second request starts nothing more.
    samples->AttachmentInfoElementViewModel0()->IconCommand()->Execute({});
    EXPECT_EQ(Record(0).Status(), Status::Pending);
    EXPECT_EQ(Record(0).LastReportedQueuePosition(), 10);
    timers.Advance(DemoAttachmentHandler::QueueStep);
    EXPECT_EQ(Record(0).LastReportedQueuePosition(), 9);
    Record(0).StartDownloadAsync();
    EXPECT_EQ(Record(0).LastReportedQueuePosition(), 9);
    // The record stands at 9 after its first step, so nine more bring it to 0, where the transfer
    // begins.
    timers.Advance(9 * DemoAttachmentHandler::QueueStep);
    EXPECT_EQ(Record(0).Status(), Status::Synchronizing);
}

TEST(DemoAttachmentHandlerTest, OnlyAPendingRecordOrARemoteOneOfAHandlerMockPlaysATransferAndThatOnce) {
    ManualTimers timers;
    const CancellationSource stop;
    // One mock serves all cases, so a subscription left over from one case would show up in the
    // checks of the next.
    const auto mock = std::make_shared<HandlerMock>();
    const auto other = std::make_shared<RecordingManager>();
    const struct {
        Status Initial;
        std::shared_ptr<IAttachmentManagerInternal> Owner;
        bool Plays;
    } cases[] = {
        {Status::Remote, mock, true},         {Status::Remote, other, false},   {Status::Remote, nullptr, false},
        {Status::Pending, other, true},       {Status::Pending, nullptr, true}, {Status::Finished, mock, false},
        {Status::Synchronizing, mock, false}, {Status::Error, nullptr, false},  {Status::WithoutData, mock, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.Initial) << (each.Owner == mock ? " mock" : ""));
        // The place 2 is given in every case, also where nothing plays, so an unchanged 2 before
        // the timers move says nothing yet about whether a sample plays.
        const DemoAttachmentHandler sample({.Uid = u"u7"_s,
                                            .OriginalFileName = u"plan.pdf"_s,
                                            .Status = each.Initial,
                                            .Direction = IAttachmentHandler::DirectionTypes::Download,
                                            .FinalStatus = Status::Finished,
                                            .QueuePosition = 2,
                                            .FileExtension = u"pdf"_s},
                                           each.Owner, stop.Token());
        AttachmentHandler& record = *sample.Record();
        EXPECT_EQ(QStringList({record.Uid(), record.OriginalFileName(), record.FileExtension()}),
                  QStringList({"u7", "plan.pdf", "pdf"}));
        // Only the remote record of the mock waits for a request, and it asks no more once it has one.
        EXPECT_EQ(mock->StartDownloadClicked.HasSubscribers(), each.Initial == Status::Remote && each.Owner == mock);
        record.StartDownloadAsync();
        EXPECT_FALSE(mock->StartDownloadClicked.HasSubscribers());
        // The second request must not put the record back in the queue or start another transfer.
        // No time has passed, so its place is still 2.
        record.StartDownloadAsync();
        EXPECT_EQ(record.LastReportedQueuePosition(), 2);

        // Two steps take the place from 2 to 0, so a sample that plays is now transferring, while
        // the others keep their initial status.
        timers.Advance(2 * DemoAttachmentHandler::QueueStep);
        EXPECT_EQ(record.Status(), each.Plays ? Status::Synchronizing : each.Initial);
        // Longer than the 120 seconds of the slowest transfer, so a sample that plays has surely
        // ended.
        timers.Advance(130s);
        EXPECT_EQ(record.Status(), each.Plays ? Status::Finished : each.Initial);
        EXPECT_EQ(record.TransferredSize(), each.Plays ? std::optional<qint64>(1200000) : std::nullopt);
    }
    // Two cases have this manager as owner, Remote and Pending, and each sends two requests: 2 * 2
    // = 4. Requests reach the owner even when the sample plays by itself.
    EXPECT_EQ(other->Requests, 4);
}

TEST(DemoAttachmentHandlerTest, ARecordGivenNoPlaceWaitsFivePlacesAndOneAtZeroOrBelowTransfersAtOnce) {
    ManualTimers timers;
    const CancellationSource stop;
    const struct {
        std::optional<int> Given;
        int Shown;
        Status Then;
    } cases[] = {{std::nullopt, 5, Status::Pending}, {0, 0, Status::Synchronizing}, {-1, -1, Status::Synchronizing}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Shown);
        // Gives nothing but the place, so the Pending seen for the missing place is also the
        // default status. The timers are not moved: with 0 or -1 the transfer has begun by the
        // time the constructor returns, and -1 is shown unchanged.
        const DemoAttachmentHandler sample({.QueuePosition = each.Given}, nullptr, stop.Token());
        EXPECT_EQ(sample.Record()->LastReportedQueuePosition(), each.Shown);
        EXPECT_EQ(sample.Record()->Status(), each.Then);
    }
}

TEST_F(NativeDemoViewModelTest, AnUploadThatLeavesItsQueueWhileWaitingTransfersAtOnce) {
    Record(0).StartDownloadAsync();
    timers.Advance(DemoAttachmentHandler::QueueStep);
    ASSERT_EQ(Record(0).LastReportedQueuePosition(), 9);
    // Clears the place between two steps. The next step finds none, so it starts the transfer
    // instead of counting from 9 to 8, and it leaves the place empty instead of writing 0.
    Record(0).SetLastReportedQueuePosition(std::nullopt);
    timers.Advance(DemoAttachmentHandler::QueueStep);
    EXPECT_EQ(Record(0).LastReportedQueuePosition(), std::nullopt);
    EXPECT_EQ(Record(0).Status(), Status::Synchronizing);
}

TEST_F(NativeDemoViewModelTest, PublishesTheSixCardsOnceEachWithTheirCaptions) {
    const std::shared_ptr<AttachmentInfoElementViewModel> cards[] = {
        samples->AttachmentInfoElementViewModel0(), samples->AttachmentInfoElementViewModel1(),
        samples->AttachmentInfoElementViewModel2(), samples->AttachmentInfoElementViewModel3(),
        samples->AttachmentInfoElementViewModel4(), samples->AttachmentInfoElementViewModel5()};
    // Each embedded as an element shows an attachment: with a title, also without a caption, and opening the viewer.
    QStringList captions;
    for (const auto& card : cards) {
        ASSERT_TRUE(card && card->Title());
        // Writes a marker for a hidden caption, so each text keeps the position of its card and
        // the fifth can be told from an empty caption.
        captions.append(card->Title()->Caption()->IsVisible() ? card->Title()->Caption()->Text() : u"(none)"_s);
        EXPECT_TRUE(card->ActionButtonTask());
    }
    EXPECT_EQ(captions, QStringList({"caption", "caption", "caption", "caption", "(none)", "No Data"}));
    // Reading the property again must give the same object, so the cards are made once and not at
    // each access.
    EXPECT_EQ(samples->AttachmentInfoElementViewModel3(), cards[3]);
    // In the order of the records: the first waits for its download, the last has no data.
    EXPECT_TRUE(cards[0]->CanStartDownload());
    EXPECT_FALSE(cards[5]->CanStartDownload());
}

TEST_F(NativeDemoViewModelTest, DisappearingStopsTheTransfersWhereTheyAre) {
    // One queue step starts record 1 and two transfer steps move it on. Even with the largest
    // steps it needs seven, so it is still under way when the view disappears.
    timers.Advance(DemoAttachmentHandler::QueueStep + 2 * DemoAttachmentHandler::TransferStep);
    ASSERT_EQ(Record(1).Status(), Status::Synchronizing);
    const auto transferred = Record(1).TransferredSize();
    samples->Disappearing();
    timers.Advance(200s);
    EXPECT_EQ(Record(1).Status(), Status::Synchronizing);
    EXPECT_EQ(Record(1).TransferredSize(), transferred);
    // No delay may stay registered, neither for the running transfers nor for records still in a
    // queue or for the snackbar ticks.
    EXPECT_TRUE(timers.PendingDelays().empty());

    // Nor does a request start one.
    Record(0).StartDownloadAsync();
    timers.Advance(60s);
    // The late request does not even make the record Pending, so no queue begins that would have
    // nobody to stop it.
    EXPECT_EQ(Record(0).Status(), Status::Remote);
}

TEST_F(NativeDemoViewModelTest, TheTextButtonRowsFollowTheirLooksAndColourStyles) {
    const auto positive = samples->PositiveButtonGroups();
    const auto negative = samples->NegativeButtonGroups();
    ASSERT_EQ(positive.size(), 4);
    ASSERT_EQ(negative.size(), 1);
    QStringList rows;
    // Takes the first and last row of each group. The negative group has the same row ids,
    // captions and styles there as the first positive one, so the group's id is what tells them
    // apart. The outline group at index 1 is checked after the list.
    for (const auto& group : {positive[0], positive[2], positive[3], negative[0]}) {
        const auto samplesOfGroup = group->Samples();
        for (const auto& row : {samplesOfGroup.first(), samplesOfGroup.last()}) {
            // Joins seven values per row: the group's id, the row's two ids, its two captions, its
            // colour style and whether it is enabled. The large id repeats the number, as in
            // contained_8 and contained_8_8.
            rows.append(QStringList{group->AutomationId(), row->AutomationId(), row->LargeAutomationId(),
                                    row->Caption(), row->LargeCaption(),
                                    NameOf(ButtonStyles::ColorStyleOf(row->Style())),
                                    row->IsEnabled() ? u"enabled"_s : u"disabled"_s}
                            .join(u'|'));
        }
    }
    EXPECT_THAT(
        rows,
        ElementsAre(
            "buttonContained|text_buttons_contained_1|text_buttons_contained_1_1|Disabled|Disabled Large|Positive|"
            "disabled",
            "buttonContained|text_buttons_contained_8|text_buttons_contained_8_8|Accent2|Accent2 Large|Accent2|enabled",
            "buttonOutlineWhite|text_buttons_outline_9|text_buttons_outline_9_9|Outline White|Outline White "
            "Large|General|enabled",
            "buttonOutlineWhite|text_buttons_outline_9|text_buttons_outline_9_9|Outline White|Outline White "
            "Large|General|enabled",
            "buttonText|text_buttons_text_1|text_buttons_text_1_1|Disabled|Disabled Large|Positive|disabled",
            "buttonText|text_buttons_text_8|text_buttons_text_8_8|Accent2|Accent2 Large|Accent2|enabled",
            "buttonContainedNegative|text_buttons_contained_1|text_buttons_contained_1_1|Disabled|Disabled "
            "Large|Positive|disabled",
            "buttonContainedNegative|text_buttons_contained_8|text_buttons_contained_8_8|Accent2|Accent2 "
            "Large|Accent2|enabled"));
    EXPECT_EQ(positive[1]->Samples().size(), 8);
    EXPECT_EQ(ButtonStyles::TypeOf(positive[1]->Samples()[2]->Style()), TextButtonType::Outline);
    // The first group has the wider margin of 20 above it, and the one after it has 10.
    EXPECT_EQ(positive[0]->TopMargin(), 20);
    EXPECT_EQ(positive[1]->TopMargin(), 10);
}

} // namespace
} // namespace Korvid
