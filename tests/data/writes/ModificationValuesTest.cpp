/*
 * Checks the full text of each recorded modification: the action with its record and field, then
 * the type and value, the field's type, and the name of the uid field. Creates, unsets and deletes
 * leave the middle parts blank. The cases run in order on the same data, so a later one can undo
 * what an earlier one did.
 */
#include "support/data/EditingTest.h"

namespace Korvid {
namespace {

using ModificationValuesTest = EditingTest;

TEST_F(ModificationValuesTest, EachWriteRecordsTheValueTypeAndUidFieldThatTheHubServerNeeds) {
    data.Insert("Equipment", "e2", {{"Name", "Boiler"}});
    data.Attachments->IdentifiesLinksByTheirEnds = true;
    // Values are recorded in the field's type, not the script's: the text '7' for a currency
    // becomes Double 7, and an array of skills is joined with semicolons, as a text already in
    // that form is kept. The due date is 63907920000 seconds after the start of year 1, times 10
    // million ticks.
    const std::pair<const char*, QStringList> cases[] = {
        {"await api.updateAsync(order, { Quote: 12.5, DueDate: moment.utc('2026-03-01'), "
         "Skills: ['electrical', 'hydraulic'], Priority: 2, IsBillable: true })",
         {"update Order o1 Quote | Double 12.5 | currency | Id",
          // The day in 100 ns ticks since the year 1.
          "update Order o1 DueDate | Date 639079200000000000 | date | Id",
          "update Order o1 Skills | String electrical;hydraulic | multiSelection | Id",
          "update Order o1 Priority | Int 2 | integer | Id", "update Order o1 IsBillable | Bool 1 | bool | Id"}},
        {"await api.updateAsync(order, { Skills: 'hydraulic;refrigeration', Quote: '7' })",
         {"update Order o1 Skills | String hydraulic;refrigeration | multiSelection | Id",
          "update Order o1 Quote | Double 7 | currency | Id"}},
        {"await api.setAsync(order, 'Equipment', await load('Equipment', 'e2'))",
         {"set Order o1 Equipment | String e2 |  | Id"}},
        {"await api.setAsync(order, 'Equipment', null)", {"unset Order o1 Equipment |  |  | Id"}},
        {"await api.deleteAsync(await load('Part', 'p1'))", {"delete Part p1 |  |  | Id"}},
        {"await api.addAttachmentAsync(order, { $type: '_attachment', Title: 'Tap' }, 'tap.jpg')",
         {"create _attachmentLink o1 u1 |  |  | Id", "set _attachmentLink o1 u1 Order | String o1 |  | Id",
          "create _attachment u1 |  |  | Uid", "update _attachment u1 Title | String Tap | string | Uid",
          "update _attachment u1 FileExtension | String jpg | string | Uid",
          "update _attachment u1 PathOnClient | String pending.jpg | string | Uid",
          "set _attachmentLink o1 u1 _attachment | String u1 |  | Id"}},
    };
    for (const auto& [body, expected] : cases) {
        // Loads the order again, so that each case starts from what the previous one stored.
        data.Js.Run("order = await load('Order', 'o1')");
        const qsizetype before = data.Modifications().size();
        data.Save(body);
        EXPECT_EQ(data.ModificationsWithValues().mid(before), expected) << body;
    }
}

} // namespace
} // namespace Korvid
