/*
 * Takes contact entries from script props to the screen: avatar initials and colours, the mark,
 * tags, action buttons, and the actions a tap runs. Script counters tell which action ran, and the
 * recorded error pages tell which one failed. Updates go into existing models, where tags and
 * buttons are matched by their ids. That matching keeps a running action known after an update, so
 * a second tap cannot start it again.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "ui/controls/ScriptedControlsTest.h"
#include "ui/controls/contact_entry/UiContactEntryViewModel.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;

class ContactEntryTest : public ScriptedControlsTest {
protected:
    // Makes a model from the text of a script object; a prop that the text leaves out is undefined
    // to the model.
    std::shared_ptr<UiContactEntryModel> EntryOf(const QString& props) {
        return Make<UiContactEntryModel>(*js.Snapshot(props));
    }

    // Lists the entries in one column. An entry whose view model has no actions fails the cast,
    // and its inner repeater then gets null and makes no buttons. Each button's object name is its
    // action's id, so a test can tap it by that id.
    void ShowEntries(const QVariantList& viewModels) {
        Show(R"(Rectangle {
            id: root
            property var entries
            color: Theme.General_IntensityWhiteX1
            Column {
                x: 16; y: 16; width: 420; spacing: 16
                Repeater {
                    model: root.entries
                    UiContactEntryView {
                        required property var modelData
                        width: parent.width
                        viewModel: modelData
                        actions: Row {
                            spacing: 8
                            Repeater {
                                model: (modelData as UiContactEntryWithActionsViewModel)?.Actions ?? null
                                GrayRoundButton {
                                    required property ImageButtonExViewModel viewModel
                                    objectName: viewModel.AutomationId
                                    primaryImageSource: viewModel.Source
                                    tapCommand: viewModel.CommandAsync
                                }
                            }
                        }
                    }
                }
            }
        })",
             {{"entries", viewModels}});
    }
};

TEST_F(ContactEntryTest, MakesTheAvatarFromTheInitialsOfItsText) {
    // Each word gives the first letter or digit in it, in upper case: 'north gate' gives "NG" and
    // '#42' skips the sign and gives "4". A text without either falls back to "?" in the danger
    // colour.
    const struct {
        QString Avatar;
        QString Initials;
        std::optional<ColorStyle> Style;
    } cases[] = {
        {"'north gate'", "NG", ColorStyle::Accent2}, {"'#42'", "4", ColorStyle::Primary},
        {"'abc'", "A", ColorStyle::Attention},       {"'!?'", "?", ColorStyle::Danger},
        {"'  '", "?", ColorStyle::Danger},           {"undefined", "?", ColorStyle::Danger},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Avatar.toStdString());
        const LogCapture log;
        const auto model = EntryOf("{ avatar: " + each.Avatar + " }");
        EXPECT_EQ(model->Avatar(), each.Initials);
        if (each.Style)
            EXPECT_EQ(model->AvatarColor(), *each.Style);
        // Compares two truths, so the message must be logged for the fallback and must be absent
        // for real initials.
        EXPECT_EQ(log.Contains(LogLevel::Debug, "Avatar will be red with '?' as fallback."), each.Initials == "?");
    }
    // The colour comes from the whole text, not from the initials; a negative checksum counts by its size.
    EXPECT_NE(EntryOf("{ avatar: 'north gate' }")->AvatarColor(), EntryOf("{ avatar: 'Nora Green' }")->AvatarColor());

    const auto viewModel = Make<UiContactEntryViewModel>(EntryOf("{ avatar: 'abc' }"));
    EXPECT_EQ(viewModel->AvatarBackgroundColor(), Attention_IntensityX10);
    EXPECT_EQ(viewModel->AvatarTextColor(), Attention_IntensityX600);

    // The empty entry has the fallback's colour but not its "?": its avatar text is empty.
    const auto empty = UiContactEntryModel::Empty();
    EXPECT_EQ(empty->Id(), "");
    EXPECT_EQ(empty->Avatar(), "");
    EXPECT_EQ(empty->AvatarColor(), ColorStyle::Danger);
    EXPECT_TRUE(empty->Tags().empty());
}

TEST_F(ContactEntryTest, AMarkNeedsTheNameOfAColourStyle) {
    const auto model =
        EntryOf("{ avatar: 'north gate', mark: { icon: 'Korvid.svg.icons.Star.svg', colorStyle: 'danger' } }");
    ASSERT_NE(model->Mark(), nullptr);
    EXPECT_EQ(model->Mark()->ColorStyle(), ColorStyle::Danger);
    // 'brand' is no style name here, and leaving the style out is refused as well.
    for (const QString& mark : {"{ icon: 'Korvid.svg.icons.Star.svg', colorStyle: 'brand' }", "{ icon: 'x.svg' }"}) {
        EXPECT_THROWS(model->Update(*js.Snapshot("{ caption: 'Changed', mark: " + mark + " }")),
                      JsApiInvalidUsageException, "is no color style.");
    }
    // The refused updates carried a new caption. It is still empty, so the mark is checked before
    // the caption is stored.
    EXPECT_EQ(model->Caption(), "");

    const auto unmarked = Make<UiContactEntryViewModel>(EntryOf("{ avatar: 'north gate' }"));
    // The view model offers a mark object even for an entry without one, recognisable by its empty
    // source.
    ASSERT_NE(unmarked->Mark(), nullptr);
    EXPECT_EQ(unmarked->Mark()->Source(), "");
}

TEST_F(ContactEntryTest, ShowsItsTextsTagsAndMarkAndRunsItsActionWhenTapped) {
    // The entry adds 1 and its button adds 10, so the sum tells them apart: 1 after the entry's
    // tap, 11 after the button's. Had the button's tap run the entry's action as well, it would be
    // 12.
    js.Load("var taps = 0;");
    const auto entry = Make<UiContactEntryWithActionsModel>(*js.Snapshot(R"({
        id: 'gate', avatar: 'north gate', caption: 'North Gate Facility', description: 'Main entrance, building 4',
        subDescription: 'Open Monday to Friday', actionAsync: () => { ++taps; },
        mark: { icon: 'Korvid.svg.icons.Star.svg', colorStyle: 'attention' },
        tags: [{ id: 'vip', caption: 'Key account', colorStyle: 'primary', icon: 'Korvid.svg.icons.Tag.svg' },
               { id: 'late', caption: 'Overdue', colorStyle: 'danger' }],
        actions: [{ id: 'call', icon: 'Korvid.svg.icons.Phone.svg', actionAsync: () => { taps += 10; } }]
    })"));
    // The caption is only spaces and must count as none, and the action throws, which must end on
    // an error page.
    const auto plain = EntryOf(
        "{ id: 'plain', avatar: 'Olga Sanders', caption: '   ', actionAsync: () => { throw new Error('No route'); } }");
    const auto withoutKey =
        Make<UiContactEntryWithActionsModel>(*js.Snapshot("{ id: 'bare', avatar: '!?', caption: 'Unknown' }"));
    EXPECT_TRUE(withoutKey->Actions().empty());
    ShowEntries({Kept(Make<UiContactEntryWithActionsViewModel>(entry, false)),
                 Kept(Make<UiContactEntryViewModel>(plain)),
                 Kept(Make<UiContactEntryWithActionsViewModel>(withoutKey, true))});

    const QQuickItem* gate = window.Find("gate");
    // The tags come between the description and the sub-description, and the button with its icon
    // adds no text.
    EXPECT_EQ(window.TextsIn(const_cast<QQuickItem*>(gate)),
              (QStringList{"NG", "North Gate Facility", "Main entrance, building 4", "Key account", "Overdue",
                           "Open Monday to Friday"}));
    EXPECT_EQ(window.BoundsOf(window.Find("avatar", window.Find("gate"))->parentItem()->parentItem()).size(),
              QSizeF(40, 40));
    // Its tags stand 14 apart in a row, and wrap 2 below it.
    const QRectF first = window.BoundsOf(window.Find("vip", window.Find("gate")));
    const QRectF second = window.BoundsOf(window.Find("late", window.Find("gate")));
    EXPECT_EQ(second.left() - first.right(), 14);
    EXPECT_EQ(second.top(), first.top());
    EXPECT_TRUE(window.IsShown("mark", window.Find("gate")));
    EXPECT_FALSE(window.IsShown("mark", window.Find("plain")));
    EXPECT_FALSE(window.IsShown("caption", window.Find("plain")));
    EXPECT_FALSE(window.IsShown("description", window.Find("plain")));
    SaveInBothThemes("contact-entry");

    window.Click("gate");
    // The script action may run after the click returns, so the count is waited for.
    WaitUntil([&] { return js.Eval("taps") == 1; });
    window.Click("call");
    WaitUntil([&] { return js.Eval("taps") == 11; });
    window.Click("plain");
    WaitUntil([&] { return views->ErrorPages.size() == 1; });
    EXPECT_THAT(views->ErrorPages[0].toStdString(), testing::HasSubstr("No route"));
    // This entry has no action, so its tap must leave the sum at 11.
    window.Click("bare");
    EXPECT_EQ(js.Eval("taps"), 11);

    // The tags of an update are the same models where their ids are.
    const auto vip = entry->Tags()[0];
    // The tag 'vip' moves from the first place to the second and gets a new caption. The view must
    // show that caption through the model it already has.
    entry->Update(
        *js.Snapshot("{ id: 'gate', avatar: 'north gate', tags: [{ id: 'new' }, { id: 'vip', caption: 'VIP' }] }"));
    EXPECT_EQ(entry->Tags()[1], vip);
    EXPECT_EQ(window.TextOf(window.Find("vip")), "VIP");
    // An update without actions removes the buttons; it does not keep the earlier ones.
    EXPECT_TRUE(entry->Actions().empty());
}

TEST_F(ContactEntryTest, ATapWhileAnActionRunsStartsNothingAlsoAfterAnUpdate) {
    // Both objects are keyed by "entry" and "call", so each action has its own count and its own
    // function to end its latest run.
    js.Load("var runs = {}, finish = {};");
    const QString props = R"({ id: 'gate', avatar: 'north gate', caption: 'North Gate',
        actionAsync: () => new Promise(resolve => { runs.entry = (runs.entry || 0) + 1; finish.entry = resolve; }),
        actions: [{ id: 'call', icon: 'Korvid.svg.icons.Phone.svg',
                    actionAsync: () => new Promise(resolve => { runs.call = (runs.call || 0) + 1; finish.call = resolve; }) }]
    })";
    const auto entry = Make<UiContactEntryWithActionsModel>(*js.Snapshot(props));
    ShowEntries({Kept(Make<UiContactEntryWithActionsViewModel>(entry, true))});
    for (const QString tapped : {"entry", "call"}) {
        SCOPED_TRACE(tapped.toStdString());
        const QString target = tapped == "entry" ? u"gate"_s : u"call"_s;
        window.Click(target);
        WaitUntil([&] { return js.Eval("runs." + tapped) == 1; });
        const auto button = entry->Actions()[0];
        entry->Update(*js.Snapshot(props));
        // The button's model must survive the update, because a new one would not know that its
        // action is still running.
        EXPECT_EQ(entry->Actions()[0], button);
        // The first promise is still pending here, so this tap must start nothing, although the
        // update brought new functions.
        window.Click(target);
        js.Run("finish." + tapped + "()");
        // The finished run is noticed some time after its promise resolves, so the tap is repeated
        // until one starts the second run.
        WaitUntil([&] {
            window.Click(target);
            return js.Eval("runs." + tapped) == 2;
        });
        // Ends the second run, which would otherwise stay pending into the next round.
        js.Run("finish." + tapped + "()");
    }
}

} // namespace
} // namespace Korvid
