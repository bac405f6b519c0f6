/*
 * Exercises the contract checks, the byte and type conversions, the sequence helpers and the
 * class-filtered debug log through their results, errors and output. A check hands a passing value
 * back to its caller, so results are compared as well as exceptions. The sequence helpers are
 * probed for order, laziness and where they stop after a failure. The log tests swap Qt's
 * process-wide message handler and enable shared logging settings, so both have to be put back
 * before another test runs.
 */
#include "framework/contracts/ArrayUtils.h"
#include "framework/contracts/Conversion.h"
#include "framework/contracts/DbC.h"
#include "framework/contracts/DebugLogger.h"
#include "framework/tasks/Executor.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace Quillmark {
namespace {

TEST(DbC, PassesValuesThroughAndNamesWhatFailed) {
    EXPECT_EQ(DbC::AssureNotNull(-1), -1);
    EXPECT_EQ(DbC::AssureNull(0.0), 0.0);
    EXPECT_EQ(*DbC::AssureArgumentNotNull(std::make_unique<int>(3), "x"), 3);
    EXPECT_EQ(DbC::AssureArgumentNotNull(u""_s, "x"), "");

    EXPECT_THROWS(DbC::AssureNotNull(std::optional<int>()), InvalidOperationException, "DbC: value may not be null");
    // A number, a flag or an enumeration is null at its default.
    EXPECT_THROWS(DbC::AssureNotNull(0), InvalidOperationException, "DbC: value may not be null");
    EXPECT_THROWS(DbC::AssureNotNull(false), InvalidOperationException, "DbC: value may not be null");
    EXPECT_THROWS(DbC::AssureArgumentNotNull(Qt::AlignmentFlag{}, "side"), ArgumentException,
                  "DbC: argument side may not be null");
    EXPECT_THROWS(DbC::AssureNull(7u), InvalidOperationException, "DbC: value may not be != null");
    EXPECT_THROWS(DbC::AssureNull(std::make_shared<int>()), InvalidOperationException, "DbC: value may not be != null");
    EXPECT_THROWS(DbC::AssureArgumentNotNull(QString(), "uid"), ArgumentException, "DbC: argument uid may not be null");
    EXPECT_THROWS(DbC::AssureArgumentInRange("count", false), ArgumentOutOfRangeException,
                  "DbC: argument count is out of range");
    EXPECT_THROWS(DbC::Assure(false, "{} of {}", 1, u"x"_s), InvalidOperationException, "1 of x");
    // A callable in place of the text supplies the exception itself, so its type replaces
    // InvalidOperationException.
    EXPECT_THROWS(DbC::Assure(false, [] { return IOException("own"); }), IOException, "own");

    Exception plain("plain");
    EXPECT_THROWS(DbC::AssureImplements<IOException>(&plain), InvalidOperationException,
                  "value does not implement type Quillmark.IOException");
}

TEST(DbC, ChecksAValueOrAConditionFunctionOnceAndRaisesTheErrorItIsGiven) {
    using testing::ThrowsMessage;
    // Counts the runs of both condition functions. Five checks use positive and two use closed
    // before the count is compared, so 7 shows that each check ran its condition once, even when
    // it went on to build an error.
    int calls = 0;
    const auto positive = [&](const int& value) {
        ++calls;
        return value > 0;
    };
    const auto closed = [&] {
        ++calls;
        return false;
    };
    const auto diskFull = [] { return IOException("disk full"); };

    EXPECT_EQ(DbC::Assure(3, positive), 3);
    // StrEq compares the whole message, whereas EXPECT_THROWS is content with a part of it.
    EXPECT_THAT([&] { DbC::Assure(0, positive); }, ThrowsMessage<InvalidOperationException>(testing::StrEq("")));
    EXPECT_THROWS(DbC::Assure(0, positive, "{} items", 0), InvalidOperationException, "0 items");
    EXPECT_THROWS(DbC::Assure(0, positive, diskFull), IOException, "disk full");
    EXPECT_THROWS(DbC::Assure(0, positive, IOException("given")), IOException, "given");
    EXPECT_THROWS(DbC::Assure(closed, "{} is closed", u"queue"_s), InvalidOperationException, "queue is closed");
    EXPECT_THROWS(DbC::Assure(closed, diskFull), IOException, "disk full");
    EXPECT_THROWS(DbC::Assure(false, IOException("given")), IOException, "given");
    EXPECT_EQ(calls, 7);

    EXPECT_THAT([] { DbC::AssureArgumentNotNull(QString(), "uid", "no uid"); },
                ThrowsMessage<ArgumentException>(testing::StrEq("no uid")));
    EXPECT_EQ(DbC::AssureArgumentInRange(3, "count", positive), 3);
    // The argument's name travels as a property of its own, so it survives when a caller's text
    // replaces the default message that mentions it.
    const auto namesCount = testing::Property(&ArgumentOutOfRangeException::ArgumentName, u"count"_s);
    EXPECT_THAT([&] { DbC::AssureArgumentInRange(0, "count", positive); },
                testing::Throws<ArgumentOutOfRangeException>(
                    testing::AllOf(namesCount, testing::Property(&ArgumentOutOfRangeException::Message,
                                                                 u"DbC: argument count is out of range"_s))));
    EXPECT_THAT([&] { DbC::AssureArgumentInRange(-5, "count", positive, "{} is too few", -5); },
                testing::Throws<ArgumentOutOfRangeException>(testing::AllOf(
                    namesCount, testing::Property(&ArgumentOutOfRangeException::Message, u"-5 is too few"_s))));
}

TEST(Conversion, ConvertsHexadecimalText) {
    using namespace Conversion;
    EXPECT_EQ(ToHexString("\x0a\xff", ":"), "0A:FF");
    EXPECT_EQ(ToHexString(quint8{10}), "0A");
    EXPECT_EQ(ToByteArray("0a 1B"), QByteArray("\x0a\x1b"));
    EXPECT_TRUE(CanConvertToByteArray("0a 1B"));
    EXPECT_FALSE(CanConvertToByteArray("0a1"));
    EXPECT_THROWS(ToByteArray("0a1"), FormatException, "HexAscii string must be of even length!");
    EXPECT_THROW(ToByteArray("0g"), FormatException);
    // Each UTF-16 unit keeps just its low byte: U+0142 becomes 0x42, the letter B, and raises no
    // error.
    EXPECT_EQ(ToAsciiBytes(u"A\u0142"_s), QByteArray("AB"));
}

TEST(Conversion, ConvertsBigEndianNumbers) {
    using namespace Conversion;
    EXPECT_EQ(ToByteArray(quint16{4660}), QByteArray("\x12\x34"));
    EXPECT_EQ(ToInt32("\x01\x02\x03\x04"), 16909060);
    // Reading starts at index 1, so the bytes are 0xFF 0xFE, and 0xFFFE as a signed 16-bit number
    // is -2.
    EXPECT_EQ(ToInt16("\x01\xff\xfe", 1), -2);
    // From index 1 only three bytes are left; the literal's closing zero does not count as data.
    EXPECT_THROWS(ToInt32("\x01\x02\x03\x04", 1), ArgumentException, "not enough data to convert to (u)int");
    EXPECT_THROW(ToUInt8("a", -1), ArgumentException);
    // Each decimal digit takes four bits, so 42 becomes 0x42, which is 66. A byte has room for two
    // digits, which is why 100 is refused.
    EXPECT_EQ(ToBcd(42), 66);
    EXPECT_THROW(ToBcd(100), ArgumentOutOfRangeException);
}

TEST(Conversion, ChangesTypeOnlyToWhatTheObjectIs) {
    // Held through a pointer to the base class, so the conversion must look at the runtime type.
    // Success gives the same object, not a copy.
    const std::shared_ptr<Exception> error = std::make_shared<IOException>("disk");
    EXPECT_EQ(Conversion::ChangeType<IOException>(error), error);
    EXPECT_THROWS(Conversion::ChangeType<FormatException>(error), InvalidOperationException,
                  "value of type Quillmark.IOException cannot be converted to type Quillmark.FormatException");
}

TEST(ArrayUtils, SlicesOnlyWhatFits) {
    using namespace ArrayUtils;
    // 0 and 2 become the lists 0, 1 and 2, 3, which Flatten joins to 0, 1, 2, 3. From index 1, a
    // second number of -1 leaves out the last item, so 1, 2 remains.
    const auto numbers = Flatten(ConvertTo(std::array{0, 2}, [](int first) { return QList{first, first + 1}; }));
    EXPECT_EQ(GetSubArray(numbers, 1, -1), (QList{1, 2}));
    EXPECT_EQ(GetSubArray(numbers, 3), QList{3});
    EXPECT_THROW(GetSubArray(numbers, 3, 2), ArgumentOutOfRangeException);

    int conversions = 0;
    // ConvertTo gives a lazy view: nothing is converted until it is walked, and nothing is kept.
    // Two walks over three items therefore make six conversions.
    const auto doubled = ConvertTo(std::views::iota(0, 3), [&](int value) { return ++conversions, 2 * value; });
    EXPECT_EQ(conversions, 0);
    EXPECT_EQ(QList(doubled.begin(), doubled.end()), (QList{0, 2, 4}));
    EXPECT_EQ(QList(doubled.begin(), doubled.end()), (QList{0, 2, 4}));
    EXPECT_EQ(conversions, 6);
}

TEST(ArrayUtils, VisitsAndFindsItemsInOrder) {
    using namespace ArrayUtils;
    QStringList visited;
    EXPECT_THROWS(ForEach(QStringList{"a", "b", "c"},
                          [&](const QString& item) {
                              visited.append(item);
                              DbC::Assure(item != "b", "stop");
                          }),
                  InvalidOperationException, "stop");
    EXPECT_EQ(visited, (QStringList{"a", "b"}));

    const auto shared = std::make_shared<int>(1);
    EXPECT_TRUE(Contains(QList{1, 2}, 2));
    EXPECT_FALSE(Contains(QList<int>(), 0));
    // NaN is unequal to itself under ==, so finding it takes a comparison that treats NaN as
    // equal.
    EXPECT_TRUE(Contains(QList{std::nan(""), 1.0}, std::nan("")));
    EXPECT_TRUE(Contains(QList<std::shared_ptr<int>>{nullptr, shared}, shared));
    // Both pointers lead to a 1, yet shared pointers are compared by identity, not by what they
    // point to.
    EXPECT_FALSE(Contains(QList{std::make_shared<int>(1)}, shared));

    EXPECT_TRUE(HasEqualValue(QList<int>(), QList<int>()));
    EXPECT_TRUE(HasEqualValue(QList{std::nan(""), 1.0}, QList{std::nan(""), 1.0}));
    EXPECT_TRUE(HasEqualValue(QList<std::shared_ptr<int>>{nullptr}, QList<std::shared_ptr<int>>{nullptr}));
    EXPECT_FALSE(HasEqualValue(QList{1, 2}, QList{1}));
    // The comparer accepts any pair, so only the difference in length can make this false.
    EXPECT_FALSE(HasEqualValue(QList{1}, QList{1, 2}, [](int, int) { return true; }));
    EXPECT_TRUE(HasEqualValue(QList{1, -2}, QList{-1, 2},
                              [](int left, int right) { return std::abs(left) == std::abs(right); }));

    using Numbers = std::optional<QList<int>>;
    EXPECT_EQ(Concat(Numbers(), Numbers()), std::nullopt);
    EXPECT_EQ(Concat(Numbers(), Numbers({1})), QList{1});
    EXPECT_EQ(Concat(Numbers({1}), Numbers()), QList{1});
    EXPECT_EQ(Concat(Numbers({1}), Numbers({2, 3})), (QList{1, 2, 3}));
}

TEST(ArrayUtils, RunsAsynchronousActionsOneAfterTheOther) {
    QList<int> started;
    // The first action starts during the call itself, and each later one waits for the task before
    // it. The failure of the second ends the sequence, so 3 is never started.
    const auto all = ArrayUtils::ForEachAsync(QList{1, 2, 3}, [&](int item) {
        started.append(item);
        return Executor::Ui()->RunAsync([item] { DbC::Assure(item != 2, "two"); });
    });
    EXPECT_EQ(started, QList{1});
    EXPECT_THROWS(Await(all), InvalidOperationException, "two");
    EXPECT_EQ(started, (QList{1, 2}));
}

// Without Q_OBJECT, Qt's meta-object would call these types QObject, so the names expected in the
// log have to come from C++ type information.
struct Traced : QObject {};
struct TracedChild : Traced {};
template <class Item>
struct Box : QObject {
    struct Part : QObject {};
};

TEST(DebugLogger, WritesForEnabledClassesUpToTheirLevelWithAnIdPerObject) {
    // Static because Qt takes the handler as a plain function pointer, and a lambda without
    // captures can still reach a static variable.
    static QStringList lines;
    lines.clear();
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines.append(line); });
    // Runs on every way out, including the early return of a failing ASSERT, so that neither the
    // handler nor the logging settings leak into other tests.
    const auto restore = qScopeGuard([&] {
        qInstallMessageHandler(previous);
        DebugLogger::DisableLogging();
    });
    int produced = 0;
    const auto dropped = [&] { return QString::number(++produced); };
    Traced traced, other;
    TracedChild child;
    Box<int> box;
    Box<int>::Part part;

    DebugLogger::WriteLine(traced, LoggingLevel::Normal, dropped);
    DebugLogger::EnableLogging<Traced>(LoggingLevel::Normal);
    DebugLogger::EnableLogging("Quillmark.Box", LoggingLevel::Verbose);
    // These three miss for different reasons: Verbose is beyond the level enabled for Traced,
    // enabling a class does not cover its derived classes, and the name Quillmark.Box does not
    // cover the nested Part. It does cover Box<int>, as the boxed line below shows.
    DebugLogger::WriteLine(traced, LoggingLevel::Verbose, dropped);
    DebugLogger::WriteLine(child, LoggingLevel::Normal, dropped);
    DebugLogger::WriteLine(part, LoggingLevel::Normal, dropped);
    EXPECT_EQ(produced, 0);
    ASSERT_TRUE(lines.isEmpty());

    DebugLogger::WriteLine(traced, LoggingLevel::Normal, [] { return u"first"_s; });
    DebugLogger::WriteLine(traced, LoggingLevel::Normal, [] { return u"second"_s; });
    DebugLogger::WriteLine(box, LoggingLevel::Verbose, [] { return u"boxed"_s; });
    DebugLogger::WriteLine(other, LoggingLevel::Normal, [] { return u"other"_s; });
    // Switching logging off also drops the numbers given out, so the same object gets a new one
    // afterwards, at offset 3.
    DebugLogger::DisableLogging();
    DebugLogger::EnableLogging(typeid(Traced), LoggingLevel::Normal);
    DebugLogger::WriteLine(traced, LoggingLevel::Normal, [] { return u"again"_s; });

    ASSERT_FALSE(lines.isEmpty());
    // DisableLogging does not restart the counting, so the first number is read from the output
    // and the others are checked by their distance from it.
    const qint64 id = QRegularExpression("^#(\\d+):").match(lines.front()).captured(1).toLongLong();
    const auto line = [&](qint64 offset, const QString& text) { return Format("#{}: {}", id + offset, text); };
    const auto assigned = [&](qint64 offset, const QString& type) {
        return line(offset, Format("ID #{} was assigned to Quillmark.{}", id + offset, type));
    };
    EXPECT_THAT(lines, testing::ElementsAre(assigned(0, "Traced"), line(0, "first"), line(0, "second"),
                                            assigned(1, "Box<int>"), line(1, "boxed"), assigned(2, "Traced"),
                                            line(2, "other"), assigned(3, "Traced"), line(3, "again")));
    EXPECT_EQ(DebugLogger::ToString(u"Name"_s), "Property 'Name' changed");
    EXPECT_EQ(DebugLogger::ToString(CollectionAction::Replace), "Collection changed (Action: Replace)");
}

TEST(DebugLogger, GivesACallerThatIsNoQObjectItsNumberUntilItIsForgotten) {
    const auto off = qScopeGuard([] { DebugLogger::DisableLogging(); });
    DebugLogger::EnableLogging(typeid(int), LoggingLevel::Normal);
    const int caller = 0;
    const auto write = [&] {
        DebugLogger::WriteLine(&caller, typeid(caller), LoggingLevel::Normal, [] { return u"x"_s; });
    };
    const auto numbered = [&] {
        static QStringList lines;
        lines.clear();
        const auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { lines.append(line); });
        write();
        qInstallMessageHandler(previous);
        return lines;
    };

    // The first message brings two lines, the assignment of a number and the text; the next brings
    // just the text. A plain int cannot announce its end, so Forget has to release the number kept
    // for its address.
    EXPECT_EQ(numbered().size(), 2);
    EXPECT_EQ(numbered().size(), 1);
    DebugLogger::Forget(&caller);
    EXPECT_EQ(numbered().size(), 2);
}

} // namespace
} // namespace Quillmark
