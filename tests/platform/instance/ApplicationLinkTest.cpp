/*
 * Checks that Split parts a command line into at most one link and the remaining switches, and
 * that ForLog keeps sign-in redirects out of the log.
 */
#include "platform/instance/ApplicationLink.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

TEST(ApplicationLink, IsTakenOutOfTheArgumentsBeforeTheyAreParsed) {
    // The first link wins, and later ones are left out of the switches too, so their codes do not
    // reach the parser. The scheme matches in either case and without slashes, as Tambrel:page
    // shows, while an https address stays a switch.
    const struct {
        QStringList Arguments;
        QStringList Switches;
        std::optional<QString> Link;
    } cases[] = {
        {{}, {}, std::nullopt},
        {{u"-logLevel"_s, u"Debug"_s}, {u"-logLevel"_s, u"Debug"_s}, std::nullopt},
        {{u"tambrel://page?id=1"_s}, {}, u"tambrel://page?id=1"_s},
        {{u"-logLevel"_s, u"Debug"_s, u"Tambrel:page"_s}, {u"-logLevel"_s, u"Debug"_s}, u"Tambrel:page"_s},
        {{u"tambrelauth://callback?code=1"_s, u"tambrel://a"_s}, {}, u"tambrelauth://callback?code=1"_s},
        {{u"tambrel://a"_s, u"-x"_s, u"tambrelauth://callback?code=SECRET"_s}, {u"-x"_s}, u"tambrel://a"_s},
        {{u"https://example.org"_s}, {u"https://example.org"_s}, std::nullopt},
    };
    for (const auto& [arguments, switches, link] : cases) {
        const LaunchArguments split = ApplicationLink::Split(arguments);
        EXPECT_EQ(split.Switches, switches) << arguments.join(u' ').toStdString();
        EXPECT_EQ(split.Link, link) << arguments.join(u' ').toStdString();
    }
}

TEST(ApplicationLink, ShowsTheLogNoSignInRedirect) {
    EXPECT_EQ(ApplicationLink::ForLog(u"tambrel://page?id=1"_s), u"tambrel://page?id=1"_s);
    // The whole address is replaced, not just its code, even with capitals in the scheme.
    EXPECT_EQ(ApplicationLink::ForLog(u"TambrelAuth://callback?code=secret"_s), u"a sign-in redirect"_s);
}

} // namespace
} // namespace Korvid
