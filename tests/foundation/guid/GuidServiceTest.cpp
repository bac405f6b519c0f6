/*
 * Checks that identifiers differ from call to call and keep to the hyphenated layout or the bare
 * "N" one.
 */
#include "foundation/guid/GuidService.h"

#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

TEST(GuidService, MakesDistinctLowerCaseIdentifiers) {
    const GuidService guids;
    EXPECT_NE(guids.NewGuidAsString(), guids.NewGuidAsString());
    EXPECT_THAT(guids.NewGuidAsString().toStdString(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(guids.NewGuidAsString("N").toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    // An unknown format is refused and does not fall back to the default layout.
    EXPECT_THROW(guids.NewGuidAsString("Q"), FormatException);
}

} // namespace
} // namespace Korvid
