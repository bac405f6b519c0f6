/*
 * Takes an auto-complete field on an edit page from synchronized data to the committed choice. A
 * real synchronization fills a temporary device folder first; the page script reads the parts from
 * there, and the field offers them in a dropdown or in a modal search list with details. Show()
 * opens the page and waits for the first load, so it comes before any input. After that the tests
 * mostly wait for rows, pages and the script's `loads` and `committed`, which change
 * asynchronously. Derived fixtures vary the window, the amount of data and the field's props
 * through constructor arguments.
 */
#include "support/devhub/TestBackend.h"
#include "support/sync/SyncingDevice.h"
#include "ui/controls/dropdown/DropdownMenuProvider.h"
#include "ui/pages/kinds/EditPageTest.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

/// The page's views, with the real dropdowns.
class DropdownPageViews : public MenuPageViews {
public:
    // Passes the call on to the real provider, so that the tests can read and click actual rows.
    Task<std::shared_ptr<IDropdownMenu>> ShowDropdownAsync(std::shared_ptr<ObservableObject> content,
                                                           QQuickItem* anchor,
                                                           DropdownClosingCallback closingCallback) override {
        return dropdowns_.ShowMenuItemsAsync(std::move(content), anchor, std::move(closingCallback));
    }

private:
    DropdownMenuProvider dropdowns_;
};

/// A device folder that the real initial synchronization filled with what the local backend served over HTTP.
class SyncedDeviceFolder {
protected:
    // Backend and device live only in this constructor. Once it returns, the folder is all that
    // remains, so the page works with the synchronized copy and not with the server.
    explicit SyncedDeviceFolder(DevHub::SeedSize size) {
        TestBackend backend(size);
        SyncingDevice device(folder.path(), FakeSignIn::At(backend));
        device.Install(backend.DataModelVersion());
    }

    // Removed from disk together with the fixture, so each test synchronizes into a folder of its
    // own.
    QTemporaryDir folder;
};

/// Adding a part to an order on an edit page in the real window, over its overlay: an auto-complete dropdown of the
/// synchronized parts, which the page script reads with `data/v1`, and that depends on the site. `loads` counts the
/// calls of `getOptionsAsync`, `committed` holds "id/source" of each commit of the part.
class AutoCompleteEditPageTest : public SyncedDeviceFolder, public EditPageTest {
protected:
    // SyncedDeviceFolder has to stay the first base: bases are built in the order of their
    // declaration, and EditPageTest already receives the path of the filled folder. `props` is
    // script text that is pasted in behind the last property, so it must be empty or begin with a
    // comma, as in `, value: 'Part-20'`.
    explicit AutoCompleteEditPageTest(const TestWindowOptions& options = {},
                                      DevHub::SeedSize size = DevHub::SeedSize::Demo(), const QString& props = {})
        : SyncedDeviceFolder(size), EditPageTest(options, QDir(folder.path())) {
        // The slot is emptied before the views with the real dropdowns go in, and this has to
        // happen before a page is opened. `views` can be used here because members are initialized
        // before the constructor's body runs.
        Service::ViewServices.Reset();
        Service::ViewServices.Set(views);
        // The option's id and value are both the part's id, so a commit of the part Part-20 by the
        // user is recorded as "Part-20/user".
        data.Js.Load(uR"(
            var loads = 0, committed = [];
            function record(value, source) { committed.push(value.id + '/' + source); }
            async function parts() {
                loads++;
                return (await data.queryBusinessObjectsByTypeAsync('Part')).map(part =>
                    ({ id: part.Id, caption: part.Name, value: part.Id, description: part.Code }));
            }
            function addPart() {
                return { type: 'editPage', props: { id: 'addPart', title: 'Add a part', mode: 'add',
                                                     saveAsync: async values => {} },
                    children: [{ type: 'tab', props: { id: 'part', caption: 'Part' }, children: [
                        { type: 'textEdit', id: 'site', props: { caption: 'Site' } },
                        { type: 'autoCompleteDropdownEdit', id: 'part', props: { caption: 'Part', dependsOn: ['site'],
                          getOptionsAsync: parts, valueCommitted: record )"_s +
                     props + u" } }] }] };\n}"_s);
    }

    /// The page, once the part's options have loaded.
    void Show() {
        host = OpenPage(u"addPart"_s);
        const auto page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        // The overlay's host is the later sibling and therefore lies over the page, as both fill
        // the same area.
        root = window.ShowQml(R"(import Tambrel.Pages
            Item {
                id: root
                property QtObject page
                property QtObject overlay
                ViewHost { anchors.fill: parent; viewModel: root.page }
                ViewHost { anchors.fill: parent; viewModel: root.overlay }
            })",
                              {{u"page"_s, QVariant::fromValue<QObject*>(page.get())}});
        // QML has a bare pointer to the page, so the fixture must own it for as long as the window
        // shows it.
        shown = page;
        page->NotifyGetVisible();
        // Mirrors each change of the stack's overlay into the second host; a null view empties it.
        // Subscribing before the first input means that no dropdown or modal page opened by a test
        // is missed.
        overlays = stack->OverlayChanged.Subscribe([this](const std::shared_ptr<ObservableObject>& view) {
            root->setProperty("overlay", QVariant::fromValue<QObject*>(view.get()));
        });
        // The entry takes input once the load has ended, not when it has begun.
        WaitUntil([&] { return Count(u"loads"_s) == 1 && !IsLoading(); });
    }

    // The entry is read-only while its options load, which makes this property the visible sign of
    // loading.
    bool IsLoading() { return window.Property(u"autoCompleteEdit"_s, u"readOnly"_s).toBool(); }

    /// Once the part's caption has moved onto its frame's line.
    bool CaptionIsOnTheLine() {
        // The search starts at the part's own editor, because the site's editor is on the same
        // page and may have a frame of the same name.
        QQuickItem* frame = window.Find(u"editBorder"_s, window.Find(u"autoCompleteDropdownEdit:part"_s));
        // The caption is recognized by its property, since property() returns an invalid value for
        // items without it. A progress of 0 means that the caption has arrived on the line.
        for (QQuickItem* item : frame->childItems())
            if (const QVariant progress = item->property("labelAnimationProgress"); progress.isValid())
                return progress.toReal() == 0;
        // No caption was found, which counts as not there yet, so a caller that waits goes on
        // waiting.
        return false;
    }

    // Reads the captions in the order of the rows, so comparing with a list checks the sorting
    // too.
    QStringList Rows() {
        QStringList captions;
        for (QQuickItem* row : window.FindAll(u"text"_s, window.Find(u"dropdownMenuItems"_s)))
            captions.append(row->property("text").toString());
        return captions;
    }

    // Evaluates the script's array anew on each call, so it can be polled while a commit is still
    // under way.
    QStringList Committed() {
        QStringList commits;
        for (const Value& commit : data.Js.Eval(u"committed"_s).AsList())
            commits.append(commit.AsString());
        return commits;
    }

    std::shared_ptr<DropdownPageViews> views = std::make_shared<DropdownPageViews>();
    QQuickItem* root = nullptr;
    std::shared_ptr<CustomPage> shown;
    // Declared last and so destroyed first, while the `root` that its callback uses is still a
    // member in place.
    Subscription overlays;
};

TEST_F(AutoCompleteEditPageTest, FindsThePartsByTypedTextAndReloadsOnceWhenTheSiteCommits) {
    Show();
    window.Click(u"autoCompleteEdit"_s);
    window.Type(u"filt"_s);
    WaitUntil([&] { return Rows().size() == 4; });
    EXPECT_EQ(Rows(), (QStringList{u"Pleated filter, 20 × 25 in"_s, u"Intake filter"_s, u"Water filter cartridge"_s,
                                   u"Fuel filter"_s}));
    // Each row also carries the typed text.
    for (QQuickItem* row : window.FindAll(u"text"_s, window.Find(u"dropdownMenuItems"_s)))
        EXPECT_EQ(row->property("searchText"), u"filt"_s);
    EXPECT_TRUE(window.TextsIn(u"showAll"_s).contains(u"View More (5)"_s));
    // The caption moves by animation, and a screenshot taken before it arrives would differ from
    // run to run.
    WaitUntil([&] { return CaptionIsOnTheLine(); });
    window.SaveInBothThemes(u"edits/autocomplete-page"_s, [&] { window.Settle(); });

    // Typing a full caption selects its option without a click. Letter case is ignored, and the
    // entry then takes the option's own spelling.
    window.ReplaceText(u"autoCompleteEdit"_s, u"fuel FILTER"_s);
    WaitUntil([&] { return window.TextOf(u"selectedOptionId"_s) == u"Part-20"_s; });
    EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"Fuel filter"_s);
    EXPECT_EQ(Count(u"loads"_s), 1) << "typing never asks the script";

    // Clicking the site's field takes the focus from the part, and that commits the selected
    // option. The same click prepares the site for the typing below.
    window.Click(u"textEdit"_s);
    WaitUntil([&] { return Committed().size() == 1; });
    EXPECT_EQ(Committed(), QStringList{u"Part-20/user"_s});
    window.Type(u"North"_s);
    // Leaving the site commits it, and since the part depends on the site, its options are loaded
    // a second time.
    window.TabAway();
    WaitUntil([&] { return Count(u"loads"_s) == 2; });
    // Runs what is still queued after the count has reached 2, so that a superfluous further
    // reload would show up as 3.
    RunQueuedWork();
    EXPECT_EQ(Count(u"loads"_s), 2);
    EXPECT_EQ(window.TextOf(u"selectedOptionId"_s), u"Part-20"_s) << "the reloaded list still has it";
}

/// The same page on a phone.
class AutoCompleteEditPagePhoneTest : public AutoCompleteEditPageTest {
protected:
    // Size and idiom are both given, so the page sees a phone and not just a narrow desktop
    // window.
    AutoCompleteEditPagePhoneTest() : AutoCompleteEditPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(AutoCompleteEditPagePhoneTest, ATapOnASuggestionTakesItAndLeavingCommitsIt) {
    Show();
    window.Click(u"autoCompleteEdit"_s);
    window.Type(u"filt"_s);
    WaitUntil([&] { return Rows().size() == 4; });
    EXPECT_TRUE(window.TextsIn(u"showAll"_s).contains(u"View More (5)"_s));
    window.ReplaceText(u"autoCompleteEdit"_s, u"belt"_s);
    // Waits for the exact list and not for a row count, so the rows of the earlier text cannot be
    // taken for the new result.
    WaitUntil([&] { return Rows() == QStringList{u"Fan belt"_s}; });
    WaitUntil([&] { return CaptionIsOnTheLine(); });
    window.SaveInBothThemes(u"edits/autocomplete-page-phone"_s, [&] { window.Settle(); });
    // Rows are found by option id. No other field is clicked afterwards, so this tap alone has to
    // lead to the commit.
    window.Click(u"Part-23"_s);
    WaitUntil([&] { return Committed() == QStringList{u"Part-23/user"_s}; });
    EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s));
}

/// The same page, whose part is given as one of the list's.
class AutoCompleteEditPageWithAPartTest : public AutoCompleteEditPageTest {
protected:
    // The text begins with a comma because it continues the field's list of props.
    AutoCompleteEditPageWithAPartTest()
        : AutoCompleteEditPageTest({}, DevHub::SeedSize::Demo(), u", value: 'Part-20'"_s) {}
};

TEST_F(AutoCompleteEditPageWithAPartTest, APartThatTheListResolvedIsNoChangeUntilTheUserChoosesAnother) {
    Show();
    // The script gives only the id; the caption comes from the loaded option with that id, which
    // is why Show() has to wait for the load.
    EXPECT_EQ(window.TextOf(u"selectedOptionId"_s), u"Part-20"_s);
    EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"Fuel filter"_s);
    const auto page = ModelOf<EditPageModel>(host);
    EXPECT_FALSE(Await(page->GetDoInputsHaveChangedAsync())) << "closing the untouched page asks about nothing";

    window.Click(u"autoCompleteEdit"_s);
    window.ReplaceText(u"autoCompleteEdit"_s, u"belt"_s);
    WaitUntil([&] { return Rows() == QStringList{u"Fan belt"_s}; });
    window.Click(u"Part-23"_s);
    // The whole list is compared, so this also proves that resolving the given Part-20 was not
    // recorded as a commit.
    WaitUntil([&] { return Committed() == QStringList{u"Part-23/user"_s}; });
    EXPECT_TRUE(Await(page->GetDoInputsHaveChangedAsync()));
}

/// A catalogue of 250 synchronized parts, whose details the search list shows.
class AutoCompleteSearchListPageTest : public AutoCompleteEditPageTest {
protected:
    // More parts than the search list shows at once, so its limit can be tested.
    explicit AutoCompleteSearchListPageTest(const TestWindowOptions& options = {})
        : AutoCompleteEditPageTest(options, {.Parts = 250}, u", supportShowDetails: true"_s) {}

    /// Shows the modal page of this id once it has risen into place.
    void WaitForModalPage(const QString& id) {
        // Looked up once, before the wait, so the page must already exist when this is called.
        QQuickItem* page = window.Find(id);
        WaitUntil([&] {
            // An item's opacity is multiplied by that of its ancestors, so the page is fully
            // visible only when the whole chain up to the root has reached 1.
            for (QQuickItem* item = page; item; item = item->parentItem())
                if (item->opacity() < 1)
                    return false;
            return true;
        });
        window.Settle();
    }

    void OpenSearchList() {
        window.Click(u"autoCompleteEdit"_s);
        // Nothing has been typed, so the menu shows its first four rows and the button counts the
        // whole catalogue.
        WaitUntil([&] { return Rows().size() == 4; });
        EXPECT_TRUE(window.TextsIn(u"showAll"_s).contains(u"View All (250)"_s))
            << window.TextsIn(u"showAll"_s).join(u'|').toStdString();
        window.Click(u"showAll"_s);
        WaitForModalPage(u"nativePage:autoCompleteSearchPage"_s);
    }

    /// Finds the third series' fuel filter on the list and opens its details.
    void OpenDetailsOfAFuelFilter() {
        // Typed without a click first, so the search page must have put the focus into its search
        // field.
        window.Type(u"fuel filter, series 3"_s);
        // The section's count shows that the filter has been applied; a click before that could
        // hit a row that is about to move.
        WaitUntil([&] { return window.TextOf(u"section"_s) == u"Part (1)"_s; });
        window.Click(u"Part-68"_s);
        WaitForModalPage(u"nativePage:autoCompleteOptionDetails"_s);
    }

    /// Chooses on the details page, leaves the list without a choice once, and says where the screenshots go.
    void ChooseByTheDetailsAndLeaveTheListOnce(const QString& form) {
        Show();
        OpenSearchList();
        // The list stops at 100 entries and says so in its heading, while the search above still
        // reaches the other 150.
        EXPECT_EQ(window.TextOf(u"section"_s), u"Part (100 of 250)"_s);
        EXPECT_EQ(window.FindAll(u"listResultItem"_s).size(), 100);
        window.SaveInBothThemes(u"edits/autocomplete-synced-list-"_s + form, [&] { window.Settle(); });

        OpenDetailsOfAFuelFilter();
        EXPECT_EQ(window.TextOf(u"value"_s), u"Fuel filter, series 3"_s);
        EXPECT_EQ(window.TextOf(u"description"_s), u"ELE-1211"_s);
        EXPECT_FALSE(window.IsShown(u"additionalValuesCaption"_s) || window.IsShown(u"additionalValues"_s))
            << "a part has no search tags";
        window.SaveInBothThemes(u"edits/autocomplete-synced-details-"_s + form, [&] { window.Settle(); });
        // This button leaves the details without choosing, so only the upper of the two modal
        // pages may close and nothing may be committed.
        window.Click(u"secondaryAction"_s);
        window.WaitUntilGone(u"nativePage:autoCompleteOptionDetails"_s);
        EXPECT_TRUE(window.IsShown(u"nativePage:autoCompleteSearchPage"_s)) << "Back returns to the list";
        EXPECT_EQ(Committed(), QStringList{});

        // The row is clicked without a new search, so the list has to offer it still after the
        // return from the details.
        window.Click(u"Part-68"_s);
        WaitForModalPage(u"nativePage:autoCompleteOptionDetails"_s);
        // Choosing closes both modal pages, the details and the list beneath. The commit is waited
        // for separately, because it need not be there when the pages are gone.
        window.Click(u"primaryAction"_s);
        window.WaitUntilGone(u"nativePage:autoCompleteOptionDetails"_s);
        window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
        WaitUntil([&] { return Committed().size() == 1; });
        EXPECT_EQ(Committed(), QStringList{u"Part-68/user"_s});
        EXPECT_EQ(window.Property(u"autoCompleteEdit"_s, u"text"_s), u"Fuel filter, series 3"_s);
        window.Settle();
        // A choice leaves the entry without focus, and the dropdown must not open again. Leaving
        // the list by its back button, tested below, does give the focus back.
        EXPECT_FALSE(window.Property(u"autoCompleteEdit"_s, u"activeFocus"_s).toBool()) << "a choice is not refocused";
        EXPECT_FALSE(window.IsShown(u"dropdownMenuItems"_s));

        OpenSearchListWithTheChoice();
        window.Click(u"backButton"_s);
        window.WaitUntilGone(u"nativePage:autoCompleteSearchPage"_s);
        WaitUntil([&] { return window.Property(u"autoCompleteEdit"_s, u"activeFocus"_s).toBool(); });
        EXPECT_EQ(Committed(), QStringList{u"Part-68/user"_s}) << "leaving the list commits nothing";
        // Still the first load: the dropdown, both visits to the list and the search all worked on
        // the options that were already there.
        EXPECT_EQ(Count(u"loads"_s), 1);
    }

    /// With the choice made, the menu offers the list of its one match.
    void OpenSearchListWithTheChoice() {
        window.Click(u"autoCompleteEdit"_s);
        // The entry still holds the chosen caption, which matches one option, so the button offers
        // "View (1)" and not the whole catalogue.
        WaitUntil([&] { return window.TextsIn(u"showAll"_s).contains(u"View (1)"_s); });
        window.Click(u"showAll"_s);
        WaitForModalPage(u"nativePage:autoCompleteSearchPage"_s);
    }
};

TEST_F(AutoCompleteSearchListPageTest, ListsAHundredOfThePartsAndChoosesOneByItsDetails) {
    // The argument only names the screenshots; the form itself comes from the fixture's window
    // options.
    ChooseByTheDetailsAndLeaveTheListOnce(u"desktop"_s);
}

/// The same on a phone.
class AutoCompleteSearchListPagePhoneTest : public AutoCompleteSearchListPageTest {
protected:
    AutoCompleteSearchListPagePhoneTest()
        : AutoCompleteSearchListPageTest({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(AutoCompleteSearchListPagePhoneTest, ListsAHundredOfThePartsAndChoosesOneByItsDetails) {
    // The same steps as on the desktop, so both forms have to keep the same rules for commits,
    // focus and loads.
    ChooseByTheDetailsAndLeaveTheListOnce(u"phone"_s);
}

} // namespace
} // namespace Korvid
