/*
 * Runs argument lists through the parser and reads the result back as a rendered list or by
 * popping single switches. A popped switch is gone for later pops and for the check on unknown
 * switches, but the rendered list stays as parsed. Malformed input ends in an empty set and a
 * logged error, whereas a repeated switch throws.
 */
#include "foundation/launch/CommandLineArguments.h"

#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

CommandLineArguments Parse(const QStringList& arguments) {
    return CommandLineArguments::GetCommandLineArguments(arguments);
}

TEST(CommandLineArguments, PairsSwitchesWithTheirValues) {
    // An expected entry is the switch without its first dash, a space and the value. Without a
    // value the trailing space stays, as in "c ", and "--a" loses one dash only.
    const std::pair<QStringList, QStringList> cases[] = {
        {{}, {}},
        {{"-a", "q q"}, {"a q q"}},
        {{"--a", "b"}, {"-a b"}},
        {{"-a=b"}, {"a=b "}},
        {{"-a", "-b", "-c"}, {"a -b", "c "}},
        {{"-logLevel", "Debug", "-showArguments"}, {"logLevel Debug", "showArguments "}},
        {{"-showArguments", "-logLevel", "Debug"}, {"showArguments ", "logLevel Debug"}},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(Parse(arguments).GetArguments(), expected);
}

TEST(CommandLineArguments, AValueCannotInjectASwitch) {
    const QString link = R"(tambrel://x" -hubServerUri "https://evil.example)";
    // Quote and dash sit inside one list element, so the whole link must come back as the value of
    // "open".
    auto arguments = Parse({"-open", link});
    EXPECT_FALSE(arguments.TryPopArgumentValue("hubServerUri"));
    EXPECT_EQ(arguments.PopArgumentValue("open"), link);
}

TEST(CommandLineArguments, MalformedArgumentsGiveNoSwitches) {
    for (const QStringList& malformed : {QStringList{"-a", "b", "c"}, {"foo", "-a"}, {"-"}, {"-a b"}}) {
        const LogCapture log;
        EXPECT_TRUE(Parse(malformed).GetArguments().isEmpty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Malformed command line arguments"));
    }
    EXPECT_THROWS(Parse({"-a", "b", "-a", "c"}), ArgumentException, "\"a\" is given more than once");
}

TEST(CommandLineArguments, PoppingTakesASwitchOut) {
    auto arguments = Parse({"-a", "", "-b", "7", "-c"});
    // A value given as empty is not null, while the bare switch "c" below yields null.
    EXPECT_FALSE(arguments.PopArgumentValue("a").isNull());
    EXPECT_EQ(arguments.PopArgumentValue("a", "gone"), "gone");
    EXPECT_THROWS(arguments.PopArgumentValue("a"), ArgumentException, "switch \"a\" is not set but mandatory");
    EXPECT_THROWS(arguments.VerifyNoUnknownSwitchesExist(), ArgumentException, "command line switches: b, c");
    // A clone carries only the switches still left.
    EXPECT_EQ(arguments.Clone().GetArguments(), (QStringList{"b 7", "c "}));

    EXPECT_EQ(arguments.PopArgumentValue("b", [](const QString& text) { return text.toInt(); }), 7);
    EXPECT_TRUE(arguments.PopArgumentValue("c").isNull());
    arguments.VerifyNoUnknownSwitchesExist();
    EXPECT_EQ(arguments.GetArguments().size(), 3);
}

TEST(CommandLineArguments, ReadsBooleanSwitches) {
    EXPECT_TRUE(Parse({"-a"}).PopFlag("a"));
    EXPECT_FALSE(Parse({"-a", " FALSE "}).PopFlag("a"));
    EXPECT_FALSE(Parse({"-A"}).PopFlag("a"));
    EXPECT_TRUE(Parse({}).PopBoolean("a", true));
    EXPECT_EQ(Parse({"-a", "maybe"}).TryPopBoolean("a"), std::nullopt);

    auto alone = Parse({"-a"});
    // PopFlag reads a bare switch as true, but PopBoolean needs a text. The failed read still uses
    // the switch up.
    EXPECT_THROWS(alone.PopBoolean("a", false), FormatException, "switch \"a\" has an invalid format");
    EXPECT_FALSE(alone.TryPopArgumentValue("a"));
}

} // namespace
} // namespace Korvid
