/*
 * Opens one form in which nine edits each get a "readOnly" that is neither true nor false, and
 * checks that the page survives it. The values mix what JavaScript takes for true, such as 'yes',
 * 1 and {}, with NaN, which it takes for false, so a plain truth test would lock some edits and
 * not others. The test looks at three results in turn: all edits are on show, the typed inputs are
 * not read-only, and the log tells which edit had the odd value.
 */
#include "support/culture/ScopedCulture.h"
#include "support/logging/LogCapture.h"
#include "support/time/ManualClock.h"
#include "ui/edits/page/EditPageTest.h"

namespace Korvid {
namespace {

/// Every kind of edit with a "readOnly" that is no flag.
constexpr char OddFlags[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'textEdit', id: 'text', props: { caption: 'Text', value: 'a', readOnly: 'yes' } },
        { type: 'longTextEdit', id: 'long', props: { caption: 'Long', value: 'a', readOnly: 1 } },
        { type: 'numericEdit', id: 'number', props: { caption: 'Number', value: 1, readOnly: 'yes' } },
        { type: 'durationEdit', id: 'duration', props: { caption: 'Duration', value: 30, stepValue: 5, readOnly: {} } },
        { type: 'dateEdit', id: 'date', props: { caption: 'Date', isNullAllowed: true, readOnly: NaN } },
        { type: 'timeEdit', id: 'time', props: { isNullAllowed: true, stepValue: 15, readOnly: Symbol('s') } },
        { type: 'timeDurationEdit', id: 'span', props: { stepValue: 15, readOnly: -Infinity,
          value: { startTime: moment('2024-05-10T20:00:00Z'), endTime: moment('2024-05-10T21:00:00Z') } } },
        { type: 'singleSelectionEdit', id: 'choice', props: { caption: 'Choice', readOnly: 'yes',
          options: [{ id: 'a', caption: 'A', value: 'a' }] } },
        { type: 'multiDropdownEdit', id: 'levels', props: { values: ['a'], readOnly: 'yes',
          dropDowns: [{ id: 'kind', caption: 'Kind' }], options: [{ caption: 'A', value: 'a' }] } },
    ]
})))";

/// Tall enough for every edit of the form.
class EditReadOnlyPageTest : public EditPageTest {
protected:
    EditReadOnlyPageTest() : EditPageTest({.Size = {900, 2000}}) {}

    ScopedCulture culture{u"en-US"_s};
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-05-10T08:00:00Z", "Europe/Berlin")};
};

TEST_F(EditReadOnlyPageTest, AReadOnlyThatIsNoFlagLeavesEveryEditWhole) {
    // Starts before the page opens, so that warnings written while the form is being built are
    // caught as well.
    const LogCapture log(LogLevel::Warn);
    ShowPage(OddFlags, {}, u"textEdit:text"_s);
    // ShowPage waits for the first edit only. The queued work is run so that the others, which are
    // checked once and without waiting, have had their turn too.
    RunQueuedWork();
    EXPECT_FALSE(window.IsShown(u"errorTitle"_s)) << log.Text().toStdString();
    for (const char* id :
         {"textEdit:text", "longTextEdit:long", "numericEdit:number", "durationEdit:duration", "dateEdit:date",
          "timeEdit:time", "timeDurationEdit:span", "singleSelectionEdit:choice", "multiDropdownEdit:levels"})
        EXPECT_TRUE(window.IsShown(QString::fromLatin1(id))) << id;
    // Taken as not read-only, the edits take typing.
    for (const auto& [edit, input] :
         {std::pair{u"textEdit:text"_s, u"textEdit"_s}, std::pair{u"numericEdit:number"_s, u"numericEdit"_s},
          std::pair{u"durationEdit:duration"_s, u"durationEdit"_s}})
        EXPECT_FALSE(window.Find(input, window.Find(edit))->property("readOnly").toBool()) << edit.toStdString();
    // Each line names the edit, so that the author finds which of them took its flag for none.
    for (const auto& [edit, shown] :
         {std::pair{"the textEdit 'text'", "yes"}, std::pair{"the dateEdit 'date'", "NaN"},
          std::pair{"the timeEdit 'time'", "a symbol"}, std::pair{"the timeDurationEdit 'span'", "-Infinity"}}) {
        // For the first pair this reads "'readOnly' of the textEdit 'text' takes true or false;
        // yes counts as false." The symbol has a wording of its own, since JavaScript refuses to
        // turn one into text implicitly.
        const QString told = Format("'readOnly' of {} takes true or false; {} counts as false.", edit, shown);
        // Exactly one match means that an edit warns once, however often its flag is read. The
        // size is tested first, so first() is never called on an empty list.
        EXPECT_TRUE(log.Messages(LogLevel::Warn).filter(told).size() == 1 &&
                    log.Messages(LogLevel::Warn).filter(told).first().startsWith(u"Page '"_s))
            << told.toStdString() << "\n"
            << log.Text().toStdString();
    }
}

} // namespace
} // namespace Korvid
