/*
 * These tests drive a navigation footer through a full round trip. A tap on a step button or a
 * choice in the menu asks the page owner for a filter, and the cursor moves only when a new
 * description with another current item is applied to the same model. Since RecordingPageOwner
 * merely records the request, each test plays the page's answer itself. The remaining tests cover
 * descriptions that are refused without changing the footer, repeated ids, and footers whose page
 * is absent or gone.
 */
#include "ui/pages/footers/navigation/NavigationFooterModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/pages/footers/FootersTest.h"
#include "ui/pages/footers/navigation/NavigationFooterViewModel.h"

namespace Korvid {
namespace {

// Adds a ready description and short ways to read the cursor and the latest request.
class NavigationFooterModelTest : public FootersTest {
protected:
    // The first argument is script source, such as undefined or an object with an id, and the
    // second is plain text placed between single quotes. The options are open, planned and done at
    // indexes 0, 1 and 2. Tests alter this text by searching for exact pieces of it, so a change
    // of spelling or spacing here can turn their replacements into nothing.
    static QString Footer(const QString& current, const QString& leftCaption = u"Views"_s) {
        return R"(({ type: 'navigationFooter', primaryAction: { icon: 'Add' },
            leftOuterAction: { caption: ')" +
               leftCaption + R"(', items: [{ id: 'print', caption: 'Print' }] },
            items: { id: 'status', type: 'detailedMenu', options: [
                { id: 'open', caption: 'Open', details: '12 orders' },
                { id: 'planned', caption: 'Planned', iconColorStyle: 'danger' },
                { id: 'done', caption: 'Done' }] },
            currentItem: )" +
               current + " })";
    }

    // Passing the current footer updates it, and the result is then that same object, so callers
    // may ignore it.
    std::shared_ptr<NavigationFooterModel> NavigationOf(const QString& footer,
                                                        std::shared_ptr<IPageFooterModel> current = nullptr) {
        auto model = std::dynamic_pointer_cast<NavigationFooterModel>(Apply(footer, std::move(current)));
        EXPECT_TRUE(model);
        return model;
    }

    // Gives an empty text when no option is current.
    QString CurrentId(const NavigationFooterModel& model) const {
        const auto current = model.Items().Current();
        return current ? (*current)->Id() : QString();
    }

    /// The option that the page was asked to filter by.
    QString Requested() const {
        // The page owner overwrites its options at each request, so this reads the latest one and
        // needs a tap or a choice before it.
        const ValueMap filter = page->Options[u"filter"].AsMap();
        EXPECT_EQ(filter[u"id"].AsString(), "status");
        return filter[u"value"].AsString();
    }
};

TEST_F(NavigationFooterModelTest, StepsThroughTheOptionsAndWrapsAtBothEnds) {
    const auto footer = NavigationOf(Footer("{ id: 'planned' }"));
    const auto viewModel = ViewModelOf<NavigationFooterViewModel>(footer);
    // Kept to show later that an update leaves the button's view model in place.
    const auto next = viewModel->RightInnerButton();
    EXPECT_TRUE(footer->LeftInnerButton()->IsEnabled());
    EXPECT_TRUE(footer->RightInnerButton()->IsEnabled());
    EXPECT_TRUE(footer->Items().Items()[1]->IsSelected());
    EXPECT_EQ(footer->Items().Items()[1]->IconColorStyle(), ColorStyle::Danger);
    EXPECT_EQ(footer->Items().Items()[0]->Details(), "12 orders");

    // From planned at index 1 the step leads to index 2, which is done.
    Tap(footer->RightInnerButton());
    EXPECT_EQ(Requested(), "done");
    EXPECT_TRUE(page->Merged);
    EXPECT_EQ(page->Updates, 1);

    // The page answers with the chosen option; the next step wraps to the first.
    EXPECT_EQ(NavigationOf(Footer("{ id: 'done' }"), footer), footer);
    EXPECT_EQ(viewModel->RightInnerButton(), next);
    EXPECT_EQ(CurrentId(*footer), "done");
    // From index 2 the next step would be 3, past the last option, so it comes round to open at
    // index 0.
    Tap(footer->RightInnerButton());
    EXPECT_EQ(Requested(), "open");

    // The page's answer is needed first: until it is applied the cursor is still at done.
    NavigationOf(Footer("{ id: 'open' }"), footer);
    // Backwards from index 0 comes round to index 2, so done is requested again.
    Tap(footer->LeftInnerButton());
    EXPECT_EQ(Requested(), "done");
    // Three taps gave three updates; applying a description adds none.
    EXPECT_EQ(page->Updates, 3);
}

TEST_F(NavigationFooterModelTest, WithoutACurrentOptionNeitherStepIsPossible) {
    // Covers both ways to have no current option: no item at all, and an id that none of the
    // options has.
    for (const QString current : {"undefined", "{ id: 'archived' }"}) {
        const auto footer = NavigationOf(Footer(current));
        EXPECT_FALSE(footer->LeftInnerButton()->IsEnabled());
        EXPECT_FALSE(footer->RightInnerButton()->IsEnabled());
        for (const auto& item : footer->Items().Items())
            EXPECT_FALSE(item->IsSelected());
        // Tap runs the button without looking at its enabled state, so this shows that a disabled
        // step still asks the page for nothing.
        Tap(footer->RightInnerButton());
        EXPECT_EQ(page->Updates, 0);
    }
    // An empty current id is not that of an option without one.
    const auto footer = NavigationOf(Footer("{ id: '' }").replace("{ id: 'done', ", "{ "));
    // Index 2 is the option whose id was cut out of the text.
    EXPECT_FALSE(footer->Items().Items()[2]->IsSelected());
    EXPECT_FALSE(footer->RightInnerButton()->IsEnabled());
}

TEST_F(NavigationFooterModelTest, TheMenusOpenAtTheTappedButtonWithTheLatestEntries) {
    const auto footer = NavigationOf(Footer("{ id: 'open' }"));
    // Changes both the caption and the only entry of a footer that already exists, so a menu built
    // from the first description would show up below.
    NavigationOf(Footer("{ id: 'open' }", "Reports").replace("'print'", "'mail'"), footer);
    EXPECT_EQ(footer->LeftOuterButton()->Caption(), "Reports");
    // This fixture gives the view services no popup menus, so both taps are only recorded. The
    // left button passes its entries as a script object and the right one passes native items.
    Tap(footer->LeftOuterButton());
    Tap(footer->RightOuterButton());
    ASSERT_EQ(views->Menus.size(), 2u);
    EXPECT_EQ(views->Menus[0].Anchor, &anchor);
    EXPECT_EQ(AsJsObject(views->Menus[0].Items->ToArray()[0])->Get<QString>("id"), "mail");
    EXPECT_EQ(views->Menus[1].Anchor, &anchor);
    ASSERT_EQ(views->Menus[1].NativeItems.size(), 3);

    // An option chosen in the menu is handed to the page; the page itself, not the menu, moves the cursor.
    Await(views->Menus[1].NativeItems[2]->ActionAsync(MenuAnchor(), nullptr));
    EXPECT_EQ(Requested(), "done");
    EXPECT_EQ(CurrentId(*footer), "open");
}

TEST_F(NavigationFooterModelTest, RefusesWhatItCannotShowAndKeepsWhatItHad) {
    const auto footer = NavigationOf(Footer("{ id: 'open' }"));
    // Its current option differs from the footer's, so an update that stopped halfway would show
    // as a moved cursor.
    const QString valid = Footer("{ id: 'done' }");
    // A piece of the valid description, what replaces it, and the message expected for the result.
    struct Case {
        QString From, To, Message;
    };
    for (const Case& broken : {
             Case{"type: 'detailedMenu'", "type: 'DetailedMenu'",
                  "MenuOptions of type 'DetailedMenu' is not supported."},
             Case{"type: 'detailedMenu', ", "", "MenuOptions of type '' is not supported."},
             Case{"leftOuterAction:", "left:", "NavigationFooterModel: 'leftOuterAction' is missing."},
             Case{"items: { id", "list: { id", "NavigationFooterModel: 'items' is missing."},
             Case{"options:", "entries:", "NavigationFooterModel: 'options' is missing."},
         }) {
        try {
            // Works on a copy, because replace changes the text in place and the next case needs
            // the valid one.
            Apply(QString(valid).replace(broken.From, broken.To), footer);
            ADD_FAILURE() << broken.To.toStdString();
        } catch (const JsApiInvalidUsageException& error) {
            EXPECT_EQ(error.Message(), broken.Message);
        }
        EXPECT_EQ(CurrentId(*footer), "open");
        EXPECT_EQ(footer->LeftOuterButton()->Caption(), "Views");
    }

    // A value of the wrong type is refused before the primary action changes too.
    const QString icon = footer->PrimaryButtonModel()->Source();
    // With another icon in the description, a primary action that was applied before the refusal
    // would change the button's source.
    const QString otherIcon = QString(valid).replace("icon: 'Add'", "icon: 'Check'");
    // A number stands where a text belongs, once in the left action and once in the items, so both
    // are shown to be read before anything is applied.
    for (const QString& broken : {QString(otherIcon).replace("caption: 'Views'", "caption: 5"),
                                  QString(otherIcon).replace("items: { id: 'status'", "items: { id: 7")}) {
        EXPECT_THROW(Apply(broken, footer), ArgumentException) << broken.toStdString();
        EXPECT_EQ(footer->PrimaryButtonModel()->Source(), icon);
        EXPECT_EQ(CurrentId(*footer), "open");
    }
}

TEST_F(NavigationFooterModelTest, OptionsThatShareAnIdAreRefusedWhereTheConfigurationChecksThem) {
    // The ids are now open, open and done.
    const QString repeated = QString(Footer("{ id: 'open' }")).replace("'planned'", "'open'");
    // Without the check, the last option with the current id is the current one.
    const auto unchecked = NavigationOf(repeated);
    EXPECT_FALSE(unchecked->Items().Items()[0]->IsSelected());
    EXPECT_TRUE(unchecked->Items().Items()[1]->IsSelected());

    const auto verifying = std::make_shared<FakeApplicationConfiguration>();
    verifying->VerifiesDuplicatedIds = true;
    // From here to the end of the test the check is on; the footer above was made without it.
    const ScopedService configuration(Service::ApplicationConfiguration, verifying);
    const auto footer = NavigationOf(Footer("{ id: 'open' }"));
    EXPECT_THROW(Apply(repeated, footer), JsApiInvalidUsageException);
    // The refused description would have put open at index 1, so the old options are still there.
    EXPECT_EQ(footer->Items().Items()[1]->Id(), "planned");
}

TEST_F(NavigationFooterModelTest, AFooterThatNoPageHoldsChoosesNothing) {
    // Calls the factory directly, because the fixture's Apply would set the page as owner.
    const auto footer = std::dynamic_pointer_cast<NavigationFooterModel>(
        factory.CreateOrUpdatePageFooterModel(nullptr, js.Snapshot(Footer("{ id: 'open' }"))));
    Tap(footer->RightInnerButton());
    EXPECT_EQ(page->Updates, 0);

    // The footer holds its page weakly.
    footer->SetCustomPageOwner(page);
    // Releases the fixture's own reference, the last strong one, so the page is destroyed here.
    page.reset();
    EXPECT_EQ(footer->CustomPageOwner(), nullptr);
    // No page is left to inspect, so the check is that the tap completes without one.
    Tap(footer->RightInnerButton());
}

} // namespace
} // namespace Korvid
