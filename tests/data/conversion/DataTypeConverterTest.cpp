/*
 * Checks the conversions between stored, hub and typed values, first value by value and then for
 * whole records. The value tests feed tables of type name, input and expected result to Check,
 * which takes either direction and runs it under a German culture. The record tests add a callback
 * that finds each field's type in the sample model. Failures differ by path: the hub record
 * conversion wraps a bad value in an exception that names the place and logs it, while the row
 * conversion lets the plain format error through.
 */
#include "data/conversion/DataTypeConverter.h"

#include "data/conversion/HubValueException.h"
#include "foundation/errors/DataExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/culture/ScopedCulture.h"
#include "support/database/SampleModel.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

using namespace DataTypeConverter;

// An aggregate, so a row can leave out its last member: {"byte", 256LL} says that 256 must be
// refused.
struct Case {
    QString FieldType;
    Value Given;
    /// Undefined when the value is refused.
    Value Expected = {};
};

// Both conversions have to keep the same signature, as the parameter type is taken from one and
// the other is passed to it too.
void Check(const std::vector<Case>& cases, decltype(ConvertDatabaseRawValueToValueType) convert) {
    // German writes a decimal comma, so a conversion that followed the culture would not read
    // "12.5" as twelve and a half.
    const ScopedCulture german("de-DE");
    const LogCapture log;
    for (const auto& [fieldType, given, expected] : cases) {
        SCOPED_TRACE(qPrintable(fieldType + " " + given.ToString()));
        if (expected.IsUndefined()) {
            EXPECT_THROW(convert("u", "T", "F", given, fieldType), Exception);
            continue;
        }
        const Value converted = convert("u", "T", "F", given, fieldType);
        EXPECT_EQ(converted, expected);
        // Compared apart from the value, so that a result of equal amount but of another kind
        // fails even where == would accept it.
        EXPECT_EQ(converted.Kind(), expected.Kind());
    }
    // A refused value may be a whole file's worth of text.
    for (const QString& message : log.Messages())
        EXPECT_LT(message.size(), 1000) << qPrintable(message.left(100));
}

TEST(DataTypeConverterTest, StoredValuesBecomeTypedWhateverTheCulture) {
    // The refused rows mark the limits: 3'000'000'000 is above the 32-bit maximum of
    // 2'147'483'647, 2.5 is no whole number, and a byte runs from 0 to 255. A bool of 2 is not
    // refused but reads as false. Splitting "a;;b" keeps the empty middle part, so positions
    // survive.
    Check({{"currency", "12.5", Decimal::Parse(u"12.5")},
           {"number", "12.5", 12.5},
           {"float", 3LL, 3.0},
           {"integer", 7LL, 7},
           {"integer", 2.5},
           {"integer", 3'000'000'000LL},
           {"byte", 255LL, 255},
           {"byte", 256LL},
           {"byte", -1LL},
           {"bool", 1LL, true},
           {"bool", 2LL, false},
           {"dateTime", 0LL, DateTime::MinValue()},
           {"date", "2024-03-02"},
           {"binary", QByteArray("\1\2"), QByteArray("\1\2")},
           {"multiSelection", "a;;b", QStringList{"a", "", "b"}},
           {"multiSelection", "", ValueList()},
           {"long", 1LL},
           {"", nullptr, nullptr}},
          ConvertDatabaseRawValueToValueType);
}

TEST(DataTypeConverterTest, HubValuesBecomeStorableWhateverTheCulture) {
    // A date and time without a zone counts as UTC: 09:05:07 equals 10:05:07+01:00. A time alone
    // is placed on 1970-01-01. Binary arrives as Base64, where "AQI=" holds the bytes 1 and 2.
    // Null passes even for "long", a type that the table above refuses for a real value. The row
    // of 100'000 digits puts the limit on message length to the test.
    Check({{"string", "2024-03-02T09:05:07Z", "2024-03-02T09:05:07Z"},
           {"string", 12.5, "12.5"},
           {"currency", 12.5, Decimal::Parse(u"12.5")},
           {"double", "1.5", 1.5},
           {"double", "NaN"},
           {"integer", 3.0, 3},
           {"integer", "many"},
           {"integer", QString(100'000, u'7') + u'x'},
           {"byte", 5, 5},
           {"bool", "TRUE", true},
           {"bool", 1},
           {"dateTime", "2024-03-02T09:05:07", DateTime::Parse(u"2024-03-02T10:05:07+01:00")},
           {"time", "08:30:00.000Z", DateTime::Parse(u"1970-01-01T08:30Z")},
           {"binary", "AQI=", QByteArray("\1\2")},
           {"binary", "no base"},
           {"multiSelection", QStringList{"x", "y"}, "x;y"},
           {"long", nullptr, nullptr}},
          ConvertHubServerRawValueToValueType);
}

TEST(DataTypeConverterTest, ARecordTakesItsFieldsAndLookupsAndAFailureNamesThePlace) {
    struct {
        QString Type = "OrderPart", Uid = "p1", HashId = "Order.Parts";
        ValueMap Fields{{"Position", "2"}}, Lookups{{"Order", "o1"}, {"Part", nullptr}};
    } source;
    // Reads source by reference, so each later assignment to source.Fields changes the next call,
    // while the lookups Order and Part stay in place throughout.
    const auto convert = [&] {
        return ConvertObjectRecordToHubServerRecord(
            source, SampleModel()->HashIds(), [](const QString& type, const QString& name) {
                return name == "Odd" ? QString() : GetReferenceType(SampleModel()->GetFlatDefinition(type), name);
            });
    };
    EXPECT_EQ(convert().HashNumber, PlaceOf("Order.Parts").HashNumber);
    EXPECT_EQ(convert().Fields, (ValueMap{{"Position", 2}, {"Order", "o1"}, {"Part", nullptr}}));

    // A value that its field cannot hold stops the record, named by its type, uid and field for the office.
    const LogCapture log;
    source.Fields = {{"Odd", 1}};
    EXPECT_THROWS(convert(), HubValueException,
                  "OrderPart 'p1', field 'Odd': Type for 'Odd' is not specified. Related record [uid: 'p1', type: "
                  "'OrderPart']");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "value: '1', type: '', record: 'OrderPart.Odd','p1'"));
    source.Fields = {{"Position", "second"}};
    EXPECT_THROWS(convert(), HubValueException, "OrderPart 'p1', field 'Position': 'second' is not a whole number.");
    // A name that the model does not know fails while its type is looked up, and that exception
    // arrives as it is, not as a HubValueException.
    source.Fields = {{"Colour", 1}};
    EXPECT_THROWS(convert(), InvalidTypeException, "Cannot identify type for 'OrderPart.Colour'");
    // Order is still among the lookups, so the record would have two values for one name; it is
    // refused instead of one silently winning.
    source.Fields = {{"Order", "o2"}};
    EXPECT_THROWS(convert(), ArgumentException, "both a field and a lookup");
}

TEST(DataTypeConverterTest, AStoredRowBecomesACustomizingRecordInItsOrderOfColumns) {
    const auto row = [](QString uid, std::vector<Value> values) {
        return DatabaseRecord{
            7,   "OrderPart",          1,
            uid, LocalStatus::Adopted, RecordFields({"Position", "Order", "Part"}, std::move(values))};
    };
    const auto typeOf = [](const QString& type, const QString& name) {
        return GetReferenceType(SampleModel()->GetFlatDefinition(type), name);
    };
    const CustomizingRecord record = ConvertDatabaseRecordToCustomizingRecord(row("p1", {2LL, "o1", nullptr}), typeOf);
    EXPECT_EQ(std::tie(record.HashNumber, record.Type, record.Uid), std::tuple(7, "OrderPart", "p1"));
    EXPECT_EQ(record.Fields, (ValueMap{{"Position", 2}, {"Order", "o1"}, {"Part", nullptr}}));
    // Compared as a list, because this order is the one of the columns and not an alphabetical
    // one.
    EXPECT_EQ(record.Fields.Keys(), (QStringList{"Position", "Order", "Part"}));

    // The rows convert in order, up to the first that fails, and nothing is logged for it.
    const LogCapture log;
    const std::vector rows{row("p1", {2LL, "o1", nullptr}), row("p2", {"second", "o1", nullptr}), row("p3", {})};
    EXPECT_THROWS(ConvertDatabaseRecordsToCustomizingRecords(rows, typeOf), FormatException,
                  "'second' is not a whole number.");
    EXPECT_TRUE(log.Messages().isEmpty());
    // The span ends before the failing second row, so the same data now converts.
    EXPECT_EQ(ConvertDatabaseRecordsToCustomizingRecords(std::span(rows).first(1), typeOf).at(0).Uid, "p1");
}

} // namespace
} // namespace Korvid
