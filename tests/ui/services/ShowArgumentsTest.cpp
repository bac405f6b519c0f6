/*
 * Starts and resumes a ShowArguments receiver with different command lines and counts the
 * snackbars that it shows through a fake view service.
 */
#include "ui/services/arguments/ShowArguments.h"

#include "foundation/launch/CommandLineArguments.h"
#include "support/navigation/FakeViewServices.h"

#include <QDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(ShowArguments, ListsEverySwitchAtTheStartAndAtEachResumeOnlyWhenAskedTo) {
    const struct {
        QStringList Arguments;
        // The total after one start and one resume: 2 when the switch has a true value, else 0. A
        // switch without a value counts as not asked.
        qsizetype Shown;
    } cases[] = {
        {{u"-logLevel"_s, u"Debug"_s}, 0},
        {{u"-showArguments"_s, u"false"_s, u"-logLevel"_s, u"Debug"_s}, 0},
        {{u"-showArguments"_s}, 0},
        {{u"-showArguments"_s, u"TRUE"_s, u"-logLevel"_s, u"Debug"_s}, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Arguments.join(u' ').toStdString());
        const auto views = std::make_shared<FakeViewServices>();
        ShowArguments receiver(views);
        // Not const, because the receiver takes its own switch out of it.
        CommandLineArguments arguments = CommandLineArguments::GetCommandLineArguments(each.Arguments);
        receiver.NotifyApplicationInitialized(arguments, QDir());
        receiver.NotifyApplicationResumed();
        // Stops the case on a wrong count, before the entries are read by index.
        ASSERT_EQ(views->Snackbars.size(), each.Shown);
        if (each.Shown > 0) {
            // The list still has the switch itself, with its value as typed, although it is
            // popped.
            EXPECT_EQ(views->Snackbars[0], "Command Line Arguments:\nshowArguments TRUE\nlogLevel Debug");
            EXPECT_EQ(views->Snackbars[1], views->Snackbars[0]);
        }
        // The switch is taken out either way, so that it counts as known.
        EXPECT_FALSE(arguments.TryPopArgumentValue(u"showArguments"_s));
    }
}

} // namespace
} // namespace Korvid
