/*
 * Opens details pages from small scripts, runs them again with other output, and checks what the
 * page model, or the error page in its place, shows afterwards. A host outlives the runs while its
 * Model() may be swapped, so the tests hold on to the first model and its parts and compare
 * pointers to tell an update in place from a replacement. Scripts whose output varies keep their
 * state in script globals, which have to be set before Change runs the page again. The later tests
 * put a view model over the page model and read it again after the page has changed.
 */
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/edits/inline/InlineEditElementModel.h"
#include "ui/edits/text/AbstractTextEditModel.h"
#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/footers/simple/SimpleFooterModel.h"
#include "ui/pages/frame/error/ErrorPageModel.h"
#include "ui/pages/headers/detailed/DetailedHeaderModel.h"
#include "ui/pages/headers/simple/SimpleHeaderModel.h"
#include "ui/pages/headers/tabbed/TabbedHeaderViewModel.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/kinds/details/DetailsPageViewModel.h"
#include "ui/pages/segments/actions/IContextActionsModel.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/pages/segments/samples/NoteCardModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {
namespace {

// Splices props into the script as source text, so it must be a complete object literal with its
// own quotes. The single card sits directly under the page, without a tab around it.
QString Details(const QString& props) {
    return u"(() => ({ type: 'detailsPage', props: "_s + props +
           u", children: [{ type: 'noteCard', id: 'subject', props: { title: 'Subject', text: 'Leak' } }] }))"_s;
}

// Adds to PageKindsTest the steps that the two inline edit tests share. Both load a script that
// defines `details` first, because the page is opened by that name.
class DetailsPageTest : public PageKindsTest {
protected:
    /// A details page open on the script's `details`, whose first card is an inline edit over a text edit.
    struct InlineEditPage {
        // Stays the same object when a run fails; whether Model() on it still equals the Model
        // below tells if the page was kept.
        std::shared_ptr<CustomPageModel> Host;
        std::shared_ptr<DetailsPageModel> Model;
        // The place in the tab that holds the element. The element can be replaced inside it, so
        // tests compare Slot->Model() with Element after a run.
        std::shared_ptr<ICustomElementModel> Slot;
        std::shared_ptr<InlineEditElementModel> Element;
        std::shared_ptr<TextEditModel> Edit;
    };

    /// Call through ASSERT_NO_FATAL_FAILURE: it stops at the first part of the page that is missing.
    void OpenInlineEditPage(InlineEditPage& page) {
        page.Host = OpenPage(u"details"_s);
        page.Model = ModelOf<DetailsPageModel>(page.Host);
        // A failed ASSERT returns from this function alone, and gtest allows it only in a function
        // returning void. That is why the parts are handed back through the reference.
        ASSERT_TRUE(page.Model);
        // The cards are awaited before the slot's model is read; without a model there, the cast
        // below gives null and the next check ends the test.
        WaitForCards();
        page.Slot = page.Model->Tabs().first()->CustomModels().first();
        page.Element = std::dynamic_pointer_cast<InlineEditElementModel>(page.Slot->Model());
        ASSERT_TRUE(page.Element);
        page.Edit = std::dynamic_pointer_cast<TextEditModel>(page.Element->EditModel());
        ASSERT_TRUE(page.Edit);
    }
};

TEST_F(DetailsPageTest, KeepsHeaderAndFooterWhileTheirKindsStayAndReplacesThemWhenTheyChange) {
    const auto host = OpenPage(Details("{ id: 'order', header: { type: 'simple', title: 'Order' } }"));
    const auto model = ModelOf<DetailsPageModel>(host);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->PageType(), "detailsPage");
    EXPECT_FALSE(model->AreTabsSwipeable()); // a desktop
    // Holding the pointer keeps the first header alive, so a replacement could not get the same
    // address and pass for it in the comparison below.
    const auto simple = model->HeaderModel();
    EXPECT_TRUE(std::dynamic_pointer_cast<SimpleHeaderModel>(simple));
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFooterModel>(model->FooterModel()));
    EXPECT_FALSE(model->Minimizable());

    // The header stays 'simple' and changes its title alone, so its model must survive with the
    // new title. The footer goes from none to 'simpleFooter', a change of kind that needs a new
    // model.
    Change(host, Details("{ id: 'order', header: { type: 'simple', title: 'Order 7' }, "
                         "footer: { type: 'simpleFooter', primaryAction: { caption: 'Save' } } }"));
    ASSERT_EQ(host->Model(), model); // updated in place
    EXPECT_EQ(model->HeaderModel(), simple);
    EXPECT_EQ(std::dynamic_pointer_cast<SimpleHeaderModel>(simple)->Title(), "Order 7");
    const auto footer = model->FooterModel();
    EXPECT_TRUE(std::dynamic_pointer_cast<SimpleFooterModel>(footer));

    // Now the roles are swapped: the header changes kind and is replaced, while the footer keeps
    // its kind and therefore its model, although its caption goes from Save to Close.
    Change(host, Details("{ id: 'order', header: { type: 'detailed', titles: ['Pump'], minimizable: true }, "
                         "footer: { type: 'simpleFooter', primaryAction: { caption: 'Close' } } }"));
    EXPECT_TRUE(std::dynamic_pointer_cast<DetailedHeaderModel>(model->HeaderModel()));
    EXPECT_TRUE(model->Minimizable());
    EXPECT_EQ(model->FooterModel(), footer);

    // Leaving the footer out brings back the no-footer model instead of keeping the last one, and
    // the page stops being minimizable once the detailed header is gone.
    Change(host, Details("{ id: 'order', header: { type: 'simple', title: 'Order' } }"));
    EXPECT_FALSE(model->Minimizable());
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFooterModel>(model->FooterModel()));
}

TEST_F(DetailsPageTest, TakesTheElementStyleInAnyLetterCaseAndWrapsForAnythingElse) {
    const struct {
        // Script source, quotes included: "'plain'" arrives as a string, while "undefined" arrives
        // as the script's undefined, the same as an option left out.
        QString Given;
        ElementStyle Style;
    } cases[] = {{"'PLAIN'", ElementStyle::Plain},
                 {"'plain'", ElementStyle::Plain},
                 {"'Wrapped'", ElementStyle::Wrapped},
                 {"'cards'", ElementStyle::Wrapped},
                 {"undefined", ElementStyle::Wrapped}};
    const auto host = OpenPage(Details("{ header: { type: 'simple', title: 'Order' }, elementStyle: 'plain' }"));
    const auto model = ModelOf<DetailsPageModel>(host);
    ASSERT_TRUE(model);
    for (const auto& [given, style] : cases) {
        // One page takes the cases in turn, so a style has to replace the one before it: 'Wrapped'
        // follows 'plain' and must turn Plain into Wrapped.
        Change(host, Details("{ header: { type: 'simple', title: 'Order' }, elementStyle: " + given + " }"));
        EXPECT_EQ(model->ElementStyle(), style) << given;
    }
}

TEST_F(DetailsPageTest, AHeaderThatCannotBeAppliedShowsTheErrorPage) {
    // A missing header, a header type in the wrong letter case and an unknown footer type under a
    // valid header. Unlike the element style, 'Simple' does not pass for 'simple'.
    const struct {
        QString Props;
        QString Message;
    } cases[] = {
        {"{}", "Header of the details page is mandatory."},
        {"{ header: { type: 'Simple', title: 'Order' } }", "Not valid header type given."},
        {"{ header: { type: 'simple' }, footer: { type: 'bigFooter' } }",
         R"(The option 'footer.type' must be "actionMenuFooter", "actionFooterSmall", "navigationFooter" or "simpleFooter"; it is 'bigFooter'.)"}};
    for (const auto& [props, message] : cases) {
        // A new page for each case, so the fault meets the first run and there is no earlier page
        // to fall back on.
        const auto host = OpenPage(Details(props));
        const auto error = ModelOf<ErrorPageModel>(host);
        ASSERT_TRUE(error) << props;
        // The error page carries the message in Code(), and here the whole text has to match.
        EXPECT_EQ(error->Code(), message) << props;
    }
}

/// Header title and button, footer buttons and element style, as the page shows them.
QStringList Shown(const DetailsPageModel& model) {
    const auto header = std::dynamic_pointer_cast<SimpleHeaderModel>(model.HeaderModel());
    const auto footer = std::dynamic_pointer_cast<ActionMenuPageFooterModel>(model.FooterModel());
    // Without this a page of another kind would be read through null pointers. The single entry
    // matches none of the six-entry lists it is compared with, so the test fails with a readable
    // text.
    if (!header || !footer)
        return {u"another kind"_s};
    // Needs a header with an action and a footer with a menu and a secondary action. The left
    // button is the menu and the right one the secondary action: the 'fine' page gives Order, Go,
    // Save, More, Undo and 0, the number of the wrapped style.
    return {header->Title(),
            header->ButtonModel()->Caption(),
            footer->PrimaryButtonModel()->Caption(),
            footer->LeftButton()->Caption(),
            footer->RightButton()->Caption(),
            QString::number(int(model.ElementStyle()))};
}

// Each refused run would change the header, the footer and the element style before its fault.
TEST_F(DetailsPageTest, ARefusedRunLeavesHeaderFooterAndTabsAsTheyWere) {
    data.Js.Load(uR"(
        var shape = 'fine';
        function details() {
            const fine = shape === 'fine';
            const header = { type: 'simple', title: fine ? 'Order' : 'Order 7',
                             action: { type: shape === 'badAction' ? 'link' : 'action', caption: fine ? 'Go' : 'Run',
                                       actionAsync: async () => {} } };
            const footer = { type: 'actionMenuFooter', primaryAction: { caption: fine ? 'Save' : 'Close' },
                             menu: { caption: fine ? 'More' : 'Less', items: [] } };
            if (shape !== 'noSecondary')
                footer.secondaryAction = { caption: fine ? 'Undo' : 'Redo', actionAsync: async () => {} };
            const children = [{ type: 'noteCard', id: 'subject', props: { title: fine ? 'Subject' : 'Other' } }];
            if (shape === 'mixed')
                children.unshift({ type: 'tab', props: { id: 't' }, children: [] });
            return { type: 'detailsPage', props: { id: 'order', header, footer, elementStyle: fine ? 'wrapped' : 'plain' },
                     children };
        })"_s);
    // The refused run puts the error page in the page's place; the model behind it must still be what was shown.
    for (const QString& shape : {u"badAction"_s, u"noSecondary"_s, u"mixed"_s, u"new"_s}) {
        SCOPED_TRACE(shape.toStdString());
        // The round before left its own shape in the script, and the page has to open without a
        // fault first.
        data.Js.Eval(u"shape = 'fine'"_s);
        const auto host = OpenPage(u"details"_s);
        const auto model = ModelOf<DetailsPageModel>(host);
        ASSERT_TRUE(model);
        const QStringList shown = Shown(*model);
        ASSERT_EQ(shown, QStringList({"Order", "Go", "Save", "More", "Undo", "0"}));
        // The tab and its slots are kept as pointers, so the checks after the run notice a tab or
        // slot that was rebuilt with equal content.
        const auto tab = model->Tabs().first();
        const auto slots = tab->CustomModels();
        data.Js.Eval(u"shape = '"_s + shape + u"'"_s);
        Change(host, u"details"_s);
        // The run without a fault is the counterpart: it shows that the changed texts and style do
        // reach this model, so finding them absent after a refusal means something.
        if (shape == u"new") {
            EXPECT_EQ(host->Model(), model);
            EXPECT_EQ(Shown(*model), QStringList({"Order 7", "Run", "Close", "Less", "Redo", "1"}));
            continue;
        }
        EXPECT_TRUE(ModelOf<ErrorPageModel>(host));
        EXPECT_EQ(Shown(*model), shown);
        EXPECT_EQ(model->Tabs(), ObjectList<ITabModel>({tab}));
        EXPECT_EQ(tab->CustomModels(), slots);
    }
}

// The first tab reads without fault; what the second brings refuses the whole run.
TEST_F(DetailsPageTest, ARunThatALaterTabRefusesLeavesTheEarlierTabsAsTheyWere) {
    // Two of the refusals below are duplicate ids, and this configuration switches their
    // verification on.
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    configuration->VerifiesDuplicatedIds = true;
    const ScopedService checksIds{Service::ApplicationConfiguration, configuration};
    // While runs is at most 1 the page is the plain one. Above that the first tab changes its
    // caption, its action's id and its card's title and gains a card, all valid, while the second
    // takes its children and id from the globals.
    data.Js.Load(uR"(
        var second = [{ type: 'noteCard', id: 'pump', props: { title: 'Pump' } }];
        var secondId = 'parts';
        function details() {
            const changed = runs > 1;
            return { type: 'detailsPage', props: { id: 'order', header: { type: 'simple', title: 'Order' } },
                     children: [
                { type: 'tab', props: { id: 'work', caption: changed ? 'Work 2' : 'Work',
                                        actions: { title: 'Do', actions: [{ type: 'action', id: changed ? 'b' : 'a',
                                                   caption: 'Go', actionAsync: async () => {} }] } },
                  children: [{ type: 'noteCard', id: 'subject', props: { title: changed ? 'Other' : 'Subject' } },
                             ...(changed ? [{ type: 'noteCard', id: 'extra', props: { title: 'Extra' } }] : [])] },
                { type: 'tab', props: { id: changed ? secondId : 'parts', caption: 'Parts' },
                  children: changed ? second : [{ type: 'noteCard', id: 'pump', props: { title: 'Pump' } }] }] };
        })"_s);
    const struct {
        const char* Fault;
        QString Second;
        // Source text like Second, with the quotes that make it a string in the script. In the
        // last case 'work' collides with the first tab, so the children can stay empty.
        QString SecondId;
        QString Message;
    } refusals[] = {
        {"a child that is no object", "[7]", "'parts'", "A child of a tab must be an object."},
        {"an element below a section",
         "[{ type: 'section', props: { id: 's', title: 'S', titleStyle: 'small' } }, { type: 'noteCard', id: 'late' }]",
         "'parts'", "Elements not encapsulated with sections may only occur above the first section defined"},
        {"two sections of one id",
         "[{ type: 'section', props: { id: 's', title: 'S', titleStyle: 'small' } }, { type: 'section', props: { id: "
         "'s', title: 'T', titleStyle: 'small' } }]",
         "'parts'", "Id duplicates"},
        {"the id of the first tab", "[]", "'work'", "Id duplicates"},
    };
    for (const auto& [fault, second, secondId, message] : refusals) {
        SCOPED_TRACE(fault);
        // Setting runs back to 0 makes the next opening take the plain branch again. The faulty
        // values can already be in place, as that branch does not read them.
        data.Js.Load(u"runs = 0; second = "_s + second + u"; secondId = "_s + secondId + u";"_s);
        const auto host = OpenPage(u"details"_s);
        const auto model = ModelOf<DetailsPageModel>(host);
        ASSERT_TRUE(model);
        WaitForCards();
        const auto tabs = model->Tabs();
        ASSERT_EQ(tabs.size(), 2);
        const auto work = tabs[0];
        const auto slots = work->CustomModels();
        const auto sections = work->Sections();
        const auto actions = work->TabActions();
        ASSERT_TRUE(actions);

        Change(host, u"details"_s);
        // Waits again although the run is refused, so that a card updated late would be caught by
        // the checks below.
        WaitForCards();
        const auto error = ModelOf<ErrorPageModel>(host);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->Code().contains(message)) << error->Code().toStdString();
        EXPECT_EQ(model->Tabs(), tabs);
        EXPECT_EQ(work->Caption(), "Work");
        EXPECT_EQ(work->CustomModels(), slots);
        EXPECT_EQ(work->Sections(), sections);
        EXPECT_EQ(work->TabActions(), actions);
        // The same actions object could still have been changed inside, so its content is checked
        // too: the refused run would have made this id 'b'.
        EXPECT_EQ(work->TabActions()->Actions()[0]->Id(), "a");
        const auto note = std::dynamic_pointer_cast<NoteCardModel>(slots[0]->Model());
        ASSERT_TRUE(note);
        EXPECT_EQ(note->Title(), "Subject") << "the refused run's definition reached the card";
    }
}

// A details page has no form of its own; what the user typed in an inline edit on it outlives a run that fails as
// well, with the failure shown above the page. An untouched page gives way to the error page.
TEST_F(DetailsPageTest, ARunThatFailsOverTextTypedInAnInlineEditKeepsThePage) {
    // 'throws' fails before there is any definition, whereas 'refused' returns one that puts a tab
    // beside an element. Both have to spare the typed text.
    data.Js.Load(uR"(
        var failure = 'none';
        function details() {
            if (failure === 'throws')
                throw new Error('The order is gone');
            const children = [{ type: 'inlineEditElement', id: 'noteCard', props: { title: 'Note' },
                                children: [{ type: 'textEdit', props: { id: 'note', value: 'Leak' } }] }];
            if (failure === 'refused')
                children.unshift({ type: 'tab', props: { id: 'early' } });
            return { type: 'detailsPage', props: { header: { type: 'simple', title: 'Order' } }, children };
        })"_s);
    const struct {
        const char* Failure;
        QString Message;
    } failures[] = {{"throws", "The order is gone"}, {"refused", "Cannot mix Tabs and Elements."}};
    for (const auto& [failure, message] : failures) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(Format("{}, {}", failure, typed ? "typed" : "untouched"));
            // The list is shared by the rounds, and the size checks below count this round's
            // messages alone.
            menuViews->ErrorPages.clear();
            data.Js.Load(u"failure = 'none';"_s);
            InlineEditPage page;
            ASSERT_NO_FATAL_FAILURE(OpenInlineEditPage(page));
            const auto& [host, model, slot, element, edit] = page;
            if (typed) {
                edit->SetText(u"Leak at the valve"_s);
                // Typing starts a validation; letting it finish keeps it from overlapping with the
                // run that follows.
                WaitUntil([&] { return !edit->IsValidating(); });
            }

            data.Js.Load(u"failure = '"_s + QString::fromUtf8(failure) + u"';"_s);
            Change(host, u"details"_s);
            // Typed text keeps page, element and edit and adds one message to ErrorPages. Without
            // it the host's own model becomes the error page and nothing is added to that list.
            if (typed) {
                EXPECT_EQ(host->Model(), model);
                EXPECT_EQ(slot->Model(), element);
                EXPECT_EQ(edit->Text(), "Leak at the valve");
                ASSERT_EQ(menuViews->ErrorPages.size(), 1);
                EXPECT_TRUE(menuViews->ErrorPages[0].contains(message)) << menuViews->ErrorPages[0].toStdString();
            } else {
                EXPECT_TRUE(ModelOf<ErrorPageModel>(host));
                EXPECT_TRUE(menuViews->ErrorPages.isEmpty());
            }
        }
    }
}

// An inline edit kept over a refused run shows none of that run: not the footer, title or description read before
// the refusal, nor what its edit took before refusing.
TEST_F(DetailsPageTest, AnInlineEditKeptOverARefusedRunShowsNothingOfThatRun) {
    // A null `next` gives the plain card; otherwise `next` supplies the element's props and the
    // edit's props separately, so a fault can be placed in either.
    data.Js.Load(uR"(
        var next = null;
        function details() {
            const card = next || { props: { title: 'Note' }, edit: { id: 'note', value: 'Leak' } };
            const children = [{ type: 'inlineEditElement', id: 'noteCard', props: card.props,
                                children: [{ type: 'textEdit', props: card.edit }] }];
            return { type: 'detailsPage', props: { header: { type: 'simple', title: 'Order' } }, children };
        })"_s);
    // A 'tagFooter' needs this factory to become a model. With it in place, the null footer at the
    // end comes from the refusal and not from a footer that could not be built.
    const ScopedService footers{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
    // The first case has valid element props and a faulty option in the edit, so the refusal comes
    // from the child. The second has a valid edit and a faulty title action. Both bring a new
    // title, a description and a footer that must not show.
    const struct {
        const char* Refused;
        QString Next;
        QString Message;
    } cases[] = {
        {"the edit's option",
         u"{ props: { title: 'Changed', description: 'Later', footer: { type: 'tagFooter', tags: [{ caption: 'Urgent' "
         u"}] } },"
         " edit: { id: 'note', value: 'Leak', maximumNumberOfChars: 'many' } }"_s,
         u"maximumNumberOfChars"_s},
        {"the title's action",
         u"{ props: { title: 'Changed', description: 'Later', action: { type: 'nonsense' },"
         " footer: { type: 'tagFooter', tags: [{ caption: 'Urgent' }] } }, edit: { id: 'note', value: 'Leak' } }"_s,
         uR"(The option 'type' of 'inlineEditElement' must be "action" or "menu"; it is 'nonsense'.)"_s},
    };
    for (const auto& [refused, next, message] : cases) {
        SCOPED_TRACE(refused);
        menuViews->ErrorPages.clear();
        data.Js.Load(u"next = null;"_s);
        InlineEditPage page;
        ASSERT_NO_FATAL_FAILURE(OpenInlineEditPage(page));
        const auto& [host, model, slot, element, edit] = page;
        // The typed text is what makes the page stay; an untouched one would give way to the error
        // page and leave nothing to check.
        edit->SetText(u"Leak at the valve"_s);
        WaitUntil([&] { return !edit->IsValidating(); });

        data.Js.Load(u"next = "_s + next + u";"_s);
        Change(host, u"details"_s);
        ASSERT_EQ(slot->Model(), element);
        // The message is awaited here, as it need not be there when Change returns.
        WaitUntil([&] { return !menuViews->ErrorPages.isEmpty(); });
        ASSERT_EQ(menuViews->ErrorPages.size(), 1);
        EXPECT_TRUE(menuViews->ErrorPages[0].contains(message)) << menuViews->ErrorPages[0].toStdString();
        // The first run gave neither footer nor description, so null here and the empty text below
        // are the earlier state, as 'Note' is for the title.
        EXPECT_EQ(element->FooterModel(), nullptr);
        EXPECT_EQ(element->Title()->Caption(), "Note");
        EXPECT_TRUE(element->Description().isEmpty());
        EXPECT_EQ(element->EditModel(), edit);
        EXPECT_EQ(edit->Text(), "Leak at the valve");
    }
}

TEST_F(DetailsPageTest, OnlyAMinimizableDetailedHeaderGivesTheBarOfALeftPage) {
    const auto host = OpenPage(Details("{ header: { type: 'detailed', titles: ['Pump', 'P-7'], minimizable: true } }"));
    const auto model = ModelOf<DetailsPageModel>(host);
    ASSERT_TRUE(model);
    // Made once and not again after the change below, so its answers must follow the model's
    // current header.
    const auto viewModel = Make<DetailsPageViewModel>(nullptr, model);
    EXPECT_TRUE(viewModel->IsMinimizable());
    EXPECT_EQ(viewModel->HeaderColorStyle(), "White");
    EXPECT_TRUE(viewModel->GetMinimizedView(host->NavigationUri(), [] {}));

    // A simple header takes the minimized view away, and 'brand' comes out as "Primary", where the
    // header without a colorStyle gave "White".
    Change(host, Details("{ header: { type: 'simple', title: 'Pump', colorStyle: 'brand' } }"));
    EXPECT_FALSE(viewModel->IsMinimizable());
    EXPECT_FALSE(viewModel->GetMinimizedView(host->NavigationUri(), [] {}));
    EXPECT_EQ(viewModel->HeaderColorStyle(), "Primary");
}

// The header's strip follows the page's tabs, and choosing a tab in it selects that tab of the page.
TEST_F(DetailsPageTest, TheHeaderShowsItsTabStripOnlyForMoreThanOneTabAndSelectsThePagesTab) {
    // Captions are the ids in capitals, so a strip entry can be traced to its tab: 'work' is
    // listed as "tab:work=WORK".
    data.Js.Load(uR"(
        var tabIds = ['work'];
        function details() {
            return { type: 'detailsPage', props: { id: 'order', header: { type: 'simple', title: 'Order' } },
                     children: tabIds.map(id => ({ type: 'tab', props: { id: id, caption: id.toUpperCase() },
                                                   children: [] })) };
        })"_s);
    const auto host = OpenPage(u"details"_s);
    const auto model = ModelOf<DetailsPageModel>(host);
    ASSERT_TRUE(model);
    const auto viewModel = Make<DetailsPageViewModel>(nullptr, model);
    // The page's header is a simple one, yet its view model is the tabbed kind, which carries the
    // strip.
    const auto header = std::dynamic_pointer_cast<TabbedHeaderViewModel>(viewModel->HeaderModel());
    ASSERT_TRUE(header);
    // Reads the header's items anew on each call, so one helper serves before and after the tabs
    // change.
    const auto strip = [&] {
        QStringList shown;
        for (const auto& tab : header->ItemSource())
            shown << tab->Id() + u'=' + tab->Caption();
        return shown;
    };
    // With one tab the strip is hidden but not empty: its entry is still listed, and only the
    // visibility changes with the number of tabs.
    EXPECT_FALSE(header->AreTabsVisible());
    EXPECT_EQ(strip(), QStringList({"tab:work=WORK"}));

    data.Js.Eval(u"tabIds = ['work', 'parts', 'notes']"_s);
    Change(host, u"details"_s);
    EXPECT_TRUE(header->AreTabsVisible());
    EXPECT_EQ(strip(), QStringList({"tab:work=WORK", "tab:parts=PARTS", "tab:notes=NOTES"}));
    // Counted from zero, so 2 is the third tab. The page reports it as "notes", without the "tab:"
    // that the strip puts before the id.
    header->SetSelectedTabIndex(2);
    EXPECT_EQ(model->SelectedTabIndex(), 2);
    EXPECT_EQ(model->SelectedTabId(), "notes");
    EXPECT_EQ(header->SelectedTabIndex(), 2);
}

} // namespace
} // namespace Korvid
