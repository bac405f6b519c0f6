/*
 * Opens an edit page holding one time span, in a desktop and a phone window, and checks that the
 * span reads correctly on screen and is saved unchanged. The fixture's constructor builds the page
 * from the script and returns once it is visible, so the test body can read texts at once.
 * Pressing the primary button runs the script's `saveAsync`, which pushes JSON into the `saves`
 * array that the base fixture's script declares and `Saves()` reads back.
 */
#include "support/culture/ScopedCulture.h"
#include "support/time/ManualClock.h"
#include "support/ui/WindowForm.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {
namespace {

/// Work logged on an order, as a script gives its span: the start as ISO text, the end as a Date.
constexpr auto LogWork = R"(() => ({ type: 'editPage',
    props: { id: 'logWork', title: 'Log work', mode: 'add', validate: () => ({ result: 'valid' }),
             saveAsync: async values => { saves.push(JSON.stringify(values)); } },
    children: [{ type: 'tab', props: { id: 'time', caption: 'Work' }, children: [
        { type: 'timeDurationEdit', id: 'work', props: { stepValue: 15,
          value: { startTime: '2024-05-10T20:07:00.000Z', endTime: new Date('2024-05-10T21:37:00Z') } } }] }] }))";

class EditPageSpanTest : public EditPageTest, public testing::WithParamInterface<WindowForm> {
protected:
    EditPageSpanTest() : EditPageTest(GetParam().Window) {
        host = OpenPage(QString::fromUtf8(LogWork));
        shown = Make<CustomPage>(Make<CustomPageViewModel>(host));
        // Until `Top` is set, the stack reports no current entry and `BlockInput` has no page
        // layer to block.
        stack->Top = shown;
        QQuickItem* view = window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
        context->SetBackButtonType(BackButtonType::Close);
        context->ProvideTo(*view);
        shown->NotifyGetVisible();
        WaitUntil([&] { return window.IsShown(u"timeDurationEdit:work"_s) && window.IsShown(u"primaryButton"_s); });
    }

    QString TextOf(const QString& row, const QString& id) {
        // Searches from the edit down through the row, because the start and end rows both hold a
        // `timeEditor`.
        return window.TextOf(window.Find(id, window.Find(row, window.Find(u"timeDurationEdit:work"_s))));
    }

    // As members, the clock and culture are in place before the constructor body opens the page.
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-05-10T06:00:00Z", "Europe/Berlin")};
    ScopedCulture culture{u"en-US"_s};
    std::shared_ptr<PageContext> context = Make<PageContext>();
    std::shared_ptr<CustomPage> shown;
};

TEST_P(EditPageSpanTest, SavesTheScriptsSpanAsItShowsIt) {
    // Berlin is two hours ahead of UTC in May, so 20:07Z shows as 22:07; the minutes are not
    // rounded to the step of 15.
    EXPECT_EQ(TextOf(u"start"_s, u"timeEditor"_s), "22:07");
    EXPECT_EQ(TextOf(u"end"_s, u"timeEditor"_s), "23:37");
    EXPECT_EQ(TextOf(u"duration"_s, u"durationEdit"_s), "01:30");
    window.SaveInBothThemes(u"pages/edit_page_span-"_s + GetParam().Name);
    window.Click(u"primaryButton"_s);
    // The save is asynchronous, so its result may not be there right after the click.
    WaitUntil([&] { return !Saves().isEmpty(); });
    // Both ends come out as UTC text with milliseconds, though the end went in as a Date; the
    // duration is in minutes, 01:30 giving 90.
    EXPECT_EQ(Saves(), QStringList{uR"({"work":{"startTime":"2024-05-10T20:07:00.000Z",)"
                                   uR"("endTime":"2024-05-10T21:37:00.000Z","duration":90}})"_s});
}

INSTANTIATE_TEST_SUITE_P(, EditPageSpanTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 700}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
