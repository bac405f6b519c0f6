/*
 * Drives three free functions of AttachmentElementsUtility against a real temporary folder:
 * whether a download may start, whether a named file is absent, and what share of a transfer is
 * done. The first two return tasks and look at the disk, so their tests write there.jpg beforehand
 * and leave gone.jpg unwritten. The third works on its arguments alone.
 */
#include "attachments/handlers/HandlerFixture.h"
#include "script_api/files/AttachmentElementsUtility.h"
#include "support/core/Await.h"

#include <cmath>

namespace Korvid {
namespace {

namespace Rules = AttachmentElementsUtility;

class AttachmentRules : public HandlerFixture {};

TEST_F(AttachmentRules, ADownloadCanStartWhenTheFileIsToComeLostOrMissingButNeverForAnUnsentUpload) {
    WriteAttachment(u"there.jpg"_s);
    struct Case {
        Status status;
        Direction direction;
        QString file;
        bool canStart;
    };
    // Status is weighed before the file: Error with there.jpg on disk may start, while Finished
    // needs a name whose file is absent, so gone.jpg gives true and an empty name false. Uploads
    // in Error, Pending or WithoutData stay false although gone.jpg is absent.
    const Case cases[] = {
        {Status::Remote, Direction::Download, {}, true},
        {Status::Error, Direction::Download, u"there.jpg"_s, true},
        {Status::Pending, Direction::Download, {}, true},
        {Status::Finished, Direction::Download, u"there.jpg"_s, false},
        {Status::Finished, Direction::Download, u"gone.jpg"_s, true},
        {Status::Finished, Direction::Download, {}, false},
        {Status::Synchronizing, Direction::Download, u"there.jpg"_s, false},
        {Status::Remote, Direction::Upload, {}, true},
        {Status::Finished, Direction::Upload, u"gone.jpg"_s, true},
        {Status::Error, Direction::Upload, u"gone.jpg"_s, false},
        {Status::Pending, Direction::Upload, u"gone.jpg"_s, false},
        {Status::WithoutData, Direction::Upload, u"gone.jpg"_s, false},
    };
    for (const Case& c : cases) {
        const auto handler = NewHandler(u"h"_s, c.status, c.direction);
        handler->SetFileName(c.file);
        EXPECT_EQ(Await(Rules::CanStartDownloadAsync(handler)), c.canStart)
            << handler->ToString().toStdString() << " " << c.file.toStdString();
    }
}

TEST_F(AttachmentRules, AFileIsMissingOnlyWhenItIsNamedAndNotThere) {
    WriteAttachment(u"there.jpg"_s);
    EXPECT_FALSE(Await(Rules::FileIsMissingAsync({})));
    EXPECT_FALSE(Await(Rules::FileIsMissingAsync(u"there.jpg"_s)));
    EXPECT_FALSE(Await(Rules::FileIsMissingAsync(AttachmentPath(u"there.jpg"_s))));
    EXPECT_TRUE(Await(Rules::FileIsMissingAsync(u"gone.jpg"_s)));
    // The bare name was found in the attachments folder, but a full path is taken as it stands,
    // and the data folder itself holds no there.jpg.
    EXPECT_TRUE(Await(Rules::FileIsMissingAsync(DataFolder.filePath(u"there.jpg"_s))));
}

TEST_F(AttachmentRules, PercentageIsUnknownWhileWaitingOrFailedAndZeroWithoutATotal) {
    // NaN equals nothing, itself included, so it takes isnan to check it.
    EXPECT_TRUE(std::isnan(Rules::GetPercentage(Status::Pending, 10, 100)));
    EXPECT_TRUE(std::isnan(Rules::GetPercentage(Status::Error, 10, 100)));
    EXPECT_DOUBLE_EQ(Rules::GetPercentage(Status::Synchronizing, 25, 100), 0.25);
    EXPECT_DOUBLE_EQ(Rules::GetPercentage(Status::Synchronizing, std::nullopt, 100), 0);
    // Plain division would give 100 / 0 here; the rule answers 0, even for Finished.
    EXPECT_DOUBLE_EQ(Rules::GetPercentage(Status::Finished, 100, 0), 0);
    EXPECT_DOUBLE_EQ(Rules::GetPercentage(Status::Remote, 100, std::nullopt), 0);
}

} // namespace
} // namespace Korvid
