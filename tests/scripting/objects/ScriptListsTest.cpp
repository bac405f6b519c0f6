/*
 * Checks the warnings that tell a page's author about skipped values, and how they name the place
 * of the mistake. A ReadPlace holds for its scope and nests inside the ones around it, and
 * ScriptLists::Read takes the page and the elements for its message from those in force. The tests
 * cause a warning by reading a text where a list is due and compare the captured log.
 */
#include "scripting/objects/ScriptLists.h"

#include "scripting/objects/AuthorWarnings.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

const Value Listless(u"Ring twice"_s);

TEST(AuthorWarnings, EachIsToldOnceAndAMistakeAfterTheThousandthIsStillTold) {
    const LogCapture log(LogLevel::Warn);
    // The 1,200 different messages are all logged. The repeated visit1199 adds nothing and the new
    // one for the page order adds one, which makes 1,201.
    for (int run = 0; run < 1'200; ++run)
        WarnAuthorOnce(u"Page 'visit%1': 'tags' is skipped."_s.arg(run));
    WarnAuthorOnce(u"Page 'visit1199': 'tags' is skipped."_s);
    WarnAuthorOnce(u"Page 'order': 'remarks' is skipped."_s);
    const QStringList told = log.Messages(LogLevel::Warn);
    EXPECT_EQ(told.size(), 1'201);
    EXPECT_EQ(told.count(u"Page 'visit1199': 'tags' is skipped."_s), 1);
    EXPECT_EQ(told.last(), u"Page 'order': 'remarks' is skipped."_s);
}

TEST(ScriptListPlaces, NestedPlacesNameTheInnerElementOfTheOuter) {
    const LogCapture log(LogLevel::Warn);
    const ScriptLists::ReadPlace tab(u"order"_s, u"the tab 'parts'"_s);
    // The empty page name leaves the page of the outer place in force, so the message still says
    // order.
    const ScriptLists::ReadPlace element({}, u"the overviewElement 'o'"_s);
    ScriptLists::Read(Listless, u"remarks"_s);
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList{u"Page 'order': 'remarks' of the overviewElement 'o' of the tab 'parts' must be an array; it "
                          "is a text, and is skipped."_s});
}

TEST(ScriptListPlaces, APlaceNamesAtMostEightyCharactersOfAnIdAndNeverHalfOfOne) {
    EXPECT_EQ(ScriptLists::ReadPlace::Name(u"tile", u"visit"_s), u"the tile 'visit'");
    // 79 letters and then a character outside the basic plane, whose first half would be the 80th.
    const QString id = QString(79, u'a') + QString::fromUcs4(U"\U0001F527") + u"tail"_s;
    // The 80-character limit falls between the two halves of the character, so the cut moves back
    // to 79 letters. Below, 90 plain letters are cut to exactly 80.
    EXPECT_EQ(ScriptLists::ReadPlace::Name(u"step", id), u"the step '"_s + QString(79, u'a') + u"'"_s);
    EXPECT_EQ(ScriptLists::ReadPlace::Name(u"step", QString(90, u'b')), u"the step '"_s + QString(80, u'b') + u"'"_s);
}

TEST(ScriptListPlaces, APlaceTakenUpAgainIsNamedOnceWhereverItIsTakenUp) {
    QString page;
    QString element;
    {
        const ScriptLists::ReadPlace tab(u"order"_s, u"the tab 'parts'"_s);
        const ScriptLists::ReadPlace edit({}, u"the autoCompleteTextEdit 'part'"_s);
        // Both texts are kept beyond the scope, because the places themselves end with it.
        page = ScriptLists::ReadPlace::Page();
        element = ScriptLists::ReadPlace::InnermostElement();
        // An answer that came at once is read while the place it was taken in still holds.
        const LogCapture log(LogLevel::Warn);
        {
            // The outer places are still in force here, and the tab must not appear twice in the
            // message.
            const auto again = ScriptLists::ReadPlace::Again(page, element);
            ScriptLists::Read(Listless, u"additionalSearchValues"_s);
        }
        EXPECT_EQ(log.Messages(LogLevel::Warn),
                  QStringList{u"Page 'order': 'additionalSearchValues' of the autoCompleteTextEdit 'part' of the tab "
                              "'parts' must be an array; it is a text, and is skipped."_s});
        // Ending the inner place gives back the one that was in force before it.
        EXPECT_EQ(ScriptLists::ReadPlace::InnermostElement(), element);
    }
    // A later answer outside every place names the same place.
    const LogCapture log(LogLevel::Warn);
    {
        const auto again = ScriptLists::ReadPlace::Again(page, element);
        ScriptLists::Read(Listless, u"tags"_s);
    }
    EXPECT_EQ(log.Messages(LogLevel::Warn),
              QStringList{u"Page 'order': 'tags' of the autoCompleteTextEdit 'part' of the tab 'parts' must be an "
                          "array; it is a text, and is skipped."_s});
    // With the last place gone no page is left, so later warnings cannot name a wrong one.
    EXPECT_TRUE(ScriptLists::ReadPlace::Page().isEmpty());
}

} // namespace
} // namespace Korvid
