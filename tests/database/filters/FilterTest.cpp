/*
 * Runs filters, written as JSON text, against a small set of orders and checks which uids they
 * select, in which order, or with which message they are refused. The helpers at the top build the
 * filter texts, and SetUp stores four orders that may match, a, b, c and n, beside rows that may
 * not. Most tests hand Expect pairs of a filter and the uids it selects. The tests at the end put
 * a filter into the model itself, where it applies to the time entries of an order.
 */
#include "database/filters/FilterExceptions.h"
#include "database/rows/RowsTest.h"
#include "foundation/values/Json.h"

namespace Korvid {
namespace {

/// Filters here are written with apostrophes for quotes, and with a backquote for an apostrophe.
QString Json(QString text) {
    // The order matters: with the backquotes replaced first, the new apostrophes would become
    // quotes as well. Thus 'O`Brien' turns into a quoted O'Brien.
    return text.replace(u'\'', u'"').replace(u'`', u'\'');
}

// A field that starts with a brace is a path and is inserted as it is, any other is a name and
// gets quotes. The value is inserted as JSON, so a text has to bring its own quotes: 1 is a number
// and '1' a text.
QString Is(const QString& field, const QString& op, const QString& value, const QString& fieldType = "string") {
    return Json(Format("{{'operator': '{}', 'field': {}, 'value': {}, 'fieldType': '{}'}}", op,
                       field.startsWith(u'{') ? field : u'\'' + field + u'\'', value, fieldType));
}

// Written with real quotes and not passed through Json, because the operands already were. A
// second pass would turn the apostrophe of O'Brien into a quote.
QString Logic(const QString& op, const QStringList& operands) {
    return Format(R"({{"operator": "{}", "filter": [{}]}})", op, operands.join(u','));
}

QString Not(const QString& operand) {
    return Format(R"({{"operator": "not", "filter": {}}})", operand);
}

// Still in apostrophes, as the result is meant for the value of Is, which converts it.
QString Attribute(const QString& name, bool fallback = false) {
    return Format("{{'type': 'attribute', 'name': '{}', 'fallback': {}}}", name, fallback);
}

const QString CustomerName = "{'lookup': 'Customer', 'field': 'Name'}";
const QString CustomerUid = "{'lookup': 'Customer', 'field': '$uid'}";
const QString PartQuantity = "{'relation': 'Parts', 'field': 'Quantity'}";
const QString PartName = "{'relation': 'Parts', 'field': {'lookup': 'Part', 'field': 'Name'}}";

class FilterTest : public RowsTest {
protected:
    using Cases = std::initializer_list<std::pair<QString, QString>>;

    // The user's attributes are texts whatever they stand for, so the filters have to read
    // numbers, dates, booleans and lists from them. The hours have a decimal comma and the price a
    // point.
    void SetUp() override {
        user.CustomAttributes = {{"name", "Acme"},
                                 {"hours", "12,34"},
                                 {"states", "completed; scheduled"},
                                 {"billable", "TRUE"},
                                 {"since", "2024-03-31T11:30"},
                                 {"due", "2024-03-31"},
                                 {"days", "-1"},
                                 {"skill", "hydraulic"},
                                 {"price", "9.75"},
                                 {"far", "2147483647"}};
        RowsTest::SetUp();
        Put("Order", "a",
            {{"Subject", "O'Brien"},
             {"Status", "scheduled"},
             {"Priority", 1},
             {"EstimatedHours", 12.34},
             {"IsBillable", true},
             {"Quote", Decimal(10)},
             {"Skills", "hydraulic"},
             {"TechnicianId", "me"},
             {"ScheduledStart", DateTime::Parse(u"2024-03-31T09:00:00Z")},
             {"DueDate", DateTime::Parse(u"2024-03-31T00:00:00Z")},
             {"Customer", "c1"}});
        // The subject is a text that looks like a date and must still be compared as text.
        Put("Order", "b",
            {{"Subject", "2024-05-01T10:00:00Z"},
             {"Status", "completed"},
             {"Priority", 3},
             {"EstimatedHours", 12.3},
             {"IsBillable", false},
             {"Quote", Decimal::Parse(u"9.5")},
             {"ScheduledStart", DateTime::Parse(u"2024-03-31T11:00:00Z")},
             {"DueDate", DateTime::Parse(u"2024-04-02T00:00:00Z")},
             {"Customer", "c2"}});
        // The subject is the text NULL, which is a value and not an absent one. The customer
        // 'absent' is not stored below an order, so this lookup leads nowhere.
        Put("Order", "c",
            {{"Subject", "NULL"},
             {"Status", "inProgress"},
             {"Priority", 2},
             {"Quote", Decimal(100)},
             {"ScheduledStart", DateTime::Parse(u"2024-02-29T10:00:00Z")},
             {"Customer", "absent"}});
        // Has no fields at all and shows how each comparison treats null.
        Put("Order", "n");
        Put("Order.Customer", "c1", {{"Name", "Acme"}});
        Put("Order.Customer", "c2", {{"Name", "Bolt"}});
        // Order a has a seal with quantity 1 and a part of quantity 5 that is no seal, while b has
        // both in one part. This tells conditions on one part from conditions on several.
        Put("Order.Parts", "p1", {{"Order", "a"}, {"Quantity", 1}, {"Part", "seal"}});
        Put("Order.Parts", "p2", {{"Order", "a"}, {"Quantity", 5}});
        Put("Order.Parts", "p3", {{"Order", "b"}, {"Quantity", 5}, {"Part", "seal"}});
        Put("Order.Parts.Part", "seal", {{"Name", "Seal"}});

        // None of these may ever count: outside the definition's filter, not adopted, or of another place.
        Put("Order", "cancelled", {{"Subject", "O'Brien"}, {"Status", "cancelled"}, {"Customer", "c1"}});
        // A priority of 0 would pass most of the comparisons with 'less than' if the row counted.
        Put("Order", "staged", {{"Subject", "O'Brien"}, {"Priority", 0}}, LocalStatus::Upserted);
        Put("Order.Parts.Order", "foreign", {{"Subject", "O'Brien"}, {"Priority", 0}});
        Put("Order.Customer", "c2", {{"Name", "Acme"}}, LocalStatus::Upserted);
        Put("Customer", "absent", {{"Name", "Acme"}});
    }

    void Expect(Cases cases) {
        for (const auto& [filter, uids] : cases)
            EXPECT_EQ(Matching("Order", filter), uids) << filter.toStdString();
    }

    // Joins the uids in the order in which the query gives them, so the text shows the sorting.
    QString Ordered(const QString& filter, const QString& additions) {
        return Reader()
            .QueryUidsByFilter(model->GetBusinessDefinition("Order"), filter, ParseJson(Json(additions)).AsList())
            .join(u' ');
    }
};

TEST_F(FilterTest, ComparesByTheKindOfTheField) {
    // A null field is unequal to any value, so 'n' appears for != and notIn but not for < or >=.
    // The values follow the kind of the field: '2' is a number for Priority, and 2.4 is not cut to
    // 2, so the priority 2 still lies below it. Quotes and brackets inside a text remain part of
    // it.
    Expect({{Is("Subject", "==", "'O`Brien'"), "a"},
            {Is("Subject", "!=", "'O`Brien'"), "b c n"},
            {Is("Subject", "==", "'2024-05-01T10:00:00Z'"), "b"},
            {Is("Subject", "==", "null"), "n"},
            {Is("Subject", "!=", "null"), "a b c"},
            {Is("Subject", ">", "null"), "a b c"},
            {Is("Subject", "==", "'x` OR 1=1; DROP TABLE Part; --'"), ""},
            {Is("Subject", "in", "['x`) OR (1=1', 'O`Brien']"), "a"},
            {Is("Subject", "notIn", "['x`) OR (1=1', 'O`Brien', '2024-05-01T10:00:00Z', 'NULL']"), "n"},
            {Is("EstimatedHours", "==", "12.34"), "a"},
            {Is("EstimatedHours", "<", "12.34"), "b"},
            {Is("Priority", "<=", "'2'"), "a c"},
            {Is("Priority", "<", "2.4"), "a c"},
            {Is("Priority", ">=", "2"), "b c"},
            {Is("IsBillable", "==", "false"), "b"},
            {Is("IsBillable", "!=", "true"), "b c n"},
            {Is("$uid", ">", "'b'"), "c n"}});
}

TEST_F(FilterTest, TestsMembershipInLists) {
    // An empty list contains nothing, so 'in' selects no order and 'notIn' each of them. The
    // elements are converted by the field as well: '3' finds the priority 3 and '9.50' the quote
    // 9.5.
    Expect({{Is("Status", "in", "['scheduled', 'completed']"), "a b"},
            {Is("Status", "notIn", "['scheduled', 'completed']"), "c n"},
            {Is("Status", "in", "[]"), ""},
            {Is("Status", "notIn", "[]"), "a b c n"},
            {Is("Priority", "in", "[1, '3']"), "a b"},
            {Is("EstimatedHours", "in", "[12.34]"), "a"},
            {Is("IsBillable", "in", "[true]"), "a"},
            {Is("Quote", "in", "['9.50']"), "b"},
            {Is("ScheduledStart", "in", "['2024-03-31T09:00:00Z']"), "a"},
            {Is("Skills", "includes", "'hydraulic'"), "a"}});
}

TEST_F(FilterTest, CombinesConditionsAndLeavesOutEmptyOnes) {
    const QString first = Is("Priority", "==", "1");
    // Many operands side by side, as opposed to the deep nesting below.
    QStringList many(3000, Is("Priority", "==", "7"));
    // As a script that adds one condition at a time builds them, as deep as the reader of filters allows.
    QString oneByOne = first;
    QString negated = first;
    for (int count = 0; count < 120; ++count) {
        // Excludes the priorities 2 to 121, one in each round. The order with priority 1 passes
        // them all.
        oneByOne = Logic("and", {oneByOne, Is("Priority", "!=", QString::number(count + 2))});
        // Two negations in each round cancel out, so after 120 rounds the filter still means the
        // first condition. Like the other filter, it grows by two levels of nesting a round.
        negated = Not(Not(negated));
    }
    // An empty 'or' is left out and does not count as false, otherwise the last filter would
    // select nothing. Negating the condition on priority 1 gives 'n' too, as its null is not 1.
    Expect({{Logic("or", {first, Is("Priority", "==", "2")}), "a c"},
            {Logic("and", {Is("Priority", ">", "1"), Not(Is("Status", "==", "'completed'"))}), "c"},
            {Logic("or", many << first), "a"},
            {oneByOne, "a"},
            {negated, "a"},
            {Not(negated), "b c n"},
            {Logic("and", {}), "a b c n"},
            {Logic("and", {Logic("or", {}), Not(Logic("and", {})), first}), "a"}});
}

TEST_F(FilterTest, ComparesInstantsWhateverTheTimeZone) {
    // 04:00 at offset -05:00 is 09:00 UTC, and 11:00 without an offset is local time, two hours
    // ahead of UTC on that day. The clock stands between the starts of a and b on 31 March. One
    // month back therefore ends on 29 February, the last day of the shorter month, where c starts.
    // 3652000 days are almost 9999 years, so adding them to 2024 leaves the calendar. 'n' has no
    // date and never matches.
    Expect({{Is("ScheduledStart", "==", "'2024-03-31T09:00:00Z'"), "a"},
            {Is("ScheduledStart", "==", "'2024-03-31T04:00:00-05:00'"), "a"},
            {Is("ScheduledStart", "==", "'2024-03-31T11:00:00'"), "a"},
            {Is("ScheduledStart", ">", "{'days': 0}"), "b"},
            {Is("ScheduledStart", ">", "{'days': -1}"), "a b"},
            {Is("ScheduledStart", "==", "{'months': -1}"), "c"},
            {Is("ScheduledStart", ">", Attribute("since")), "b"},
            {Is("ScheduledStart", "<", Format("{{'days': {}}}", Attribute("days"))), "c"},
            // Beyond the calendar: later or earlier than every date that a row can hold.
            {Is("ScheduledStart", "<", "{'days': 2147483647}"), "a b c"},
            {Is("ScheduledStart", "<", "{'days': 3652000}"), "a b c"},
            {Is("ScheduledStart", ">", "{'days': -2147483648}"), "a b c"},
            {Is("ScheduledStart", "<", "{'months': 2147483647}"), "a b c"},
            {Is("ScheduledStart", "<", "{'months': -119000}"), ""},
            {Is("ScheduledStart", "<", Format("{{'months': {}}}", Attribute("far"))), "a b c"}});
}

TEST_F(FilterTest, ADayAloneIsItsLocalMidnight) {
    // The test zone is ahead of UTC: a day's local midnight lies before the midnight at offset zero that dates keep.
    Expect({{Is("DueDate", "==", "'2024-03-31'"), ""},
            {Is("DueDate", "==", "'2024-03-31T00:00:00Z'"), "a"},
            {Is("DueDate", ">=", "'2024-03-31'"), "a b"},
            {Is("DueDate", "<", "'2024-04-01'"), "a"},
            {Is("DueDate", ">=", "'2024-04-02'"), "b"},
            {Is("DueDate", "<", Attribute("due")), ""},
            {Is("DueDate", ">", Attribute("due")), "a b"}});
}

TEST_F(FilterTest, FollowsLookupsAndRelationsAndGivesEachRootOnce) {
    // Order a has two parts with a quantity above 0 and is given once. Both conditions on the
    // parts must hold for the same part, which leaves b. The uid of a customer is known from the
    // link, so c is found by 'absent', while the name of that customer counts as null. A
    // parentField leads from the part back to its order: a has priority 1, b has 3, and c has no
    // parts.
    Expect({{Is(CustomerName, "==", "'Acme'"), "a"},
            {Is(CustomerName, "==", "null"), "c n"},
            {Is(CustomerUid, "==", "'absent'"), "c"},
            {Is(PartQuantity, ">", "0"), "a b"},
            {Logic("and", {Is(PartName, "==", "'Seal'"), Is(PartQuantity, "==", "5")}), "b"},
            {Is("{'relation': 'Parts', 'field': {'parentField': 'Priority'}}", "<", "3"), "a"},
            {Is("{'lookup': 'Customer', 'field': {'parentField': '$uid'}}", "==", "'b'"), "b"}});
}

TEST_F(FilterTest, TakesValuesFromTheUser) {
    // With the fallback, orders whose customer is not stored match as well, even c, whose link
    // holds a uid. A single text given to 'in' is a list of one. '12,34' is read as 12.34, 'TRUE'
    // in any case of letters as true, and the states are split at the semicolon and trimmed.
    Expect({{Is("TechnicianId", "==", "{'type': 'userId'}"), "a"},
            {Is(CustomerName, "==", Attribute("name")), "a"},
            {Is(CustomerName, "==", Attribute("name", true)), "a c n"},
            {Is(CustomerUid, "==", Attribute("name", true)), "c n"},
            {Is(CustomerName, "in", Attribute("name")), "a"},
            {Is(CustomerName, "notIn", Attribute("name")), "b c n"},
            {Is("EstimatedHours", "==", Attribute("hours"), "number"), "a"},
            {Is("Quote", ">", Attribute("price"), "number"), "a c"},
            {Is("IsBillable", "==", Attribute("billable"), "bool"), "a"},
            {Is("Status", "in", Attribute("states"), "multiSelection"), "a b"},
            {Is("Skills", "includes", Attribute("skill")), "a"}});
}

TEST_F(FilterTest, AValueThatTheUserLacksMatchesOnlyByFallback) {
    // Without the fallback, both == and != select nothing when the attribute is missing. With it,
    // == selects all four orders, but 'in' just the one whose subject is null. For 'notIn' that
    // order is selected without a fallback too.
    Expect({{Is("Subject", "==", Attribute("none")), ""},
            {Is(CustomerName, "!=", Attribute("none")), ""},
            {Is(CustomerName, "==", Attribute("none", true)), "a b c n"},
            {Is("Subject", "in", Attribute("none")), ""},
            {Is("Subject", "in", Attribute("none", true)), "n"},
            {Is("Subject", "notIn", Attribute("none")), "n"},
            {Is("ScheduledStart", ">", Format("{{'days': {}}}", Attribute("none"))), ""}});
}

TEST_F(FilterTest, SortsBeforeItLimits) {
    const QString all = Logic("and", {});
    // A limit with a fraction of zero is accepted as a whole number.
    const QString limit = "{'additionType': 'limit', 'limit': 2.0}";
    const auto sort = [](const char* field, const char* order) {
        return Format("{{'additionType': 'sort', 'field': '{}', 'order': '{}'}}", field, order);
    };
    // Holds for all four orders: a and b have parts, c and n have no customer name. Order a meets
    // it through two parts and must still take one place in the limited result.
    const QString throughLinks = Logic("or", {Is(PartQuantity, ">", "0"), Is(CustomerName, "==", "null")});

    // Null comes first, then 9.5, 10 and 100 by their size. As texts, 10 and 100 would stand
    // before 9.5.
    EXPECT_EQ(Ordered(all, Format("[{}]", sort("Quote", "ascending"))), "n b a c");
    // The limit stands before the sort in the list and is still applied after it: the two lowest
    // priorities are null and 1.
    EXPECT_EQ(Ordered(all, Format("[{}, {}]", limit, sort("Priority", "ascending"))), "n a");
    // No order has a rating, so the second sort decides. Its order is not the word 'ascending',
    // and the result runs downwards.
    EXPECT_EQ(Ordered(all, Format("[{}, {}]", sort("Rating", "ascending"), sort("Priority", "ASC"))), "b c a n");
    // Sorted, the orders are n, a, c, b. The offset skips n and the limit takes the other three.
    EXPECT_EQ(Ordered(throughLinks, Format("[{}, {{'additionType': 'limit', 'limit': 3, 'offset': 1}}]",
                                           sort("Priority", "ascending"))),
              "a c b");
}

TEST_F(FilterTest, AViewFiltersByFieldsThatItDoesNotShow) {
    // Order b has a part of quantity 5 too, but it is not among the orders of this view.
    EXPECT_EQ(Matching("Order_Open", Is(PartQuantity, "==", "5")), "a");
}

/// A way that goes down to the parts of an order and back up to the order, `count` times, before it reaches `field`.
QString ThereAndBack(int count, QString field) {
    // Wraps the path from the inside out, so the field must come with its quotes if it is a name.
    // One step gives the path from an order to its parts and back to the order's own field.
    for (int step = 0; step < count; ++step)
        field = Format("{{'relation': 'Parts', 'field': {{'parentField': {}}}}}", field);
    return field;
}

// Gives the numbers from 0 as a JSON list: a count of 3 gives [0,1,2].
QString ValueList(int count) {
    QStringList values;
    for (int value = 0; value < count; ++value)
        values.append(QString::number(value));
    return u'[' + values.join(u',') + u']';
}

TEST_F(FilterTest, AMalformedFilterIsRefusedWithTheReason) {
    // Stays below the limit with 31991 values. The closing bracket is cut off so that 'a' can be
    // added as the last one.
    EXPECT_EQ(Matching("Order", Is("$uid", "in", ValueList(31'990).chopped(1) + ",'a']")), "a");
    // The pairs hold a filter and a part of its message here. 32 ways there and back reach 64
    // other records, one more than allowed, and 32001 values are one too many as well. Filters
    // that lack a key are written out, because Is would fill it in. Operators are told apart by
    // case, so 'AND' is unknown.
    const Cases cases = {
        {Is(ThereAndBack(32, "'Priority'"), "==", "1"), "A filter may reach at most 63 other records of 'Order'"},
        {Is("Priority", "in", ValueList(32'001)), "A filter of 'Order' may compare with at most 32000 values"},
        {"{}", "Mandatory field 'operator' not set in filter.\\nFilter:{}"},
        {Json("{'operator': '=='}"), "Mandatory field 'Lookup/Relation'"},
        {Json("{'operator': '==', 'field': 'Subject'}"), "Mandatory field 'value'"},
        {Json("{'operator': 'not'}"), "Mandatory field 'filter'"},
        {Json("{'operator': 'and', 'filter': {}}"), "Unexpected filter : "},
        {Json("{'operator': '==', 'field': 'Subject', 'value': {'type': 'userId'}}"), "Mandatory field 'fieldType'"},
        {Json("{'operator': '==', 'parentField': 'Subject', 'value': 1}"), "where Parent doesn't exist"},
        {Logic("AND", {}), "Filter 'AND' is not supported."},
        {Is("Subject IS NULL OR 1", "==", "1"), "'Order' has no field 'Subject IS NULL OR 1'"},
        {Is("{'lookup': 'Parts', 'field': 'Note'}", "==", "1"), "'Order' has no lookup 'Parts'"},
        {Is("{'relation': 'Parts` AS x --', 'field': 'Quantity'}", "==", "1"),
         "'Order' has no relation 'Parts' AS x --'"},
        {Is("{'relation': 'Parts', 'field': '`Quantity`'}", "==", "1"), "'OrderPart' has no field"},
        {Is("{'lookup': 'Customer'}", "==", "1"), "Mandatory field 'field'"},
        {Is("{'lookup': 'Customer', 'relation': 'Parts'}", "==", "1"), "Mandatory field 'Lookup/Relation'"},
        {Is("IsBillable", "<", "true"), "Not supported value in filter of type 'LessThan': {"},
        {Is("Status", "notIn", "'x'"), "Not supported value in filter of type 'NotIn'"},
        {Is("Status", "includes", "'x'"), "Not supported value in filter of type 'Includes'"},
        {Is("Status", "==", Attribute("states"), "multiSelection"), "Not supported value in filter of type 'Equal'"},
        {Is("Priority", "<", "'1 OR 1'"), "Not a number"},
        {Is("Priority", "<", Attribute("name"), "number"), "The user's attribute 'name' is no number. Not a number"},
        {Is("DueDate", "<", Format("{{'days': {}}}", Attribute("name"))),
         "The user's attribute 'name' is no dateTime."},
        {Is("IsBillable", "==", Attribute("hours"), "bool"), "The user's attribute 'hours' is no bool. Not a boolean"},
        {Is("DueDate", "<", "'soon'"), "Not a valid date: soon"},
        {Is("DueDate", "<", "'2024-02-30'"), "Not a valid date: 2024-02-30"},
        {Is("DueDate", "<", "{'days': 1.5}"), "Unexpected filter : "},
        {Is("Subject", "<", Attribute("name"), "dateTime"), "Unit is NONE for DatetimeAttribute"},
        {Is("Subject", "==", "{'type': 'parameter', 'name': 'x'}"), "Unsupported type in GetValueObject:"},
        {Is("Subject", "==", "{'type': 'other'}"), "Unknown value in filter: "},
    };
    for (const auto& [filter, message] : cases)
        EXPECT_THROWS(Matching("Order", filter), Exception, message) << filter.toStdString();
}

TEST_F(FilterTest, AScriptFilterCannotEscapeTheDefinitions) {
    // A complete condition followed by a bracket that closes a list it never opened. Inserted as
    // text into a surrounding list, it would end that list and change the operator. Read on its
    // own it is no valid JSON, which is the error expected here.
    const QString escape = Is("Status", "==", "'cancelled'") + Json("], 'operator': 'or', 'ignored': [{}");
    EXPECT_THROW(Matching("Order", escape), JsonException);
}

TEST_F(FilterTest, AMalformedAdditionIsRefusedWithTheReason) {
    // A sort needs an order, and the field must be one of the definition. A limit must be a number
    // that is not negative, the same holds for its offset, and it may be given once.
    const Cases cases = {
        {"[{'limit': 1}]", "Additions must provide an 'additionType'. Got: {\"limit\":1}"},
        {"[{'additionType': 'group'}]", "Provided addition is not supported. Addition: "},
        {"[{'additionType': 'sort', 'field': 'Subject'}]", "Invalid addition: "},
        {"[{'additionType': 'sort', 'field': '1; --', 'order': ''}]", "'Order' has no field '1; --' to sort by."},
        {"[{'additionType': 'limit'}]", "Invalid addition: "},
        {"[{'additionType': 'limit', 'limit': '1; --'}]", "Invalid addition: "},
        {"[{'additionType': 'limit', 'limit': -1}]", "Invalid addition: "},
        {"[{'additionType': 'limit', 'limit': 1, 'offset': -1}]", "Invalid addition: "},
        {"[{'additionType': 'limit', 'limit': 1}, {'additionType': 'limit', 'limit': 2}]", "Invalid addition: "},
    };
    for (const auto& [additions, message] : cases)
        EXPECT_THROWS(Ordered(Logic("and", {}), additions), Exception, message);
}

// Works with a filter that belongs to the model and not to a query. Each test stores its time
// entries, exchanges the filter of their relation and then reads what is left of them.
class ModelFilterTest : public FilterTest {
protected:
    /// Replaces the filter of the relation "TimeEntries", keeping the rows.
    void FilterTimeEntriesBy(const QString& filter) {
        StoredBusinessModel stored = SampleModel()->ToStored();
        // The filter is found by its JSON text in the stored definitions, so this text must be
        // written there in exactly the same way. If it were not found, the replacement would do
        // nothing and the old filter would stay in force.
        const Value original = PlaceOf("Order.TimeEntries").IncomingLink->Filter;
        stored.Definitions.replace(ToJsonString(original), filter);
        model = BusinessModel::FromStored(stored);
        SignIn();
    }

    // Looks up the place in the exchanged model, since that one carries the new filter.
    QString TimeEntries() { return Uids(Reader().Query(PlaceOf("Order.TimeEntries", *model))); }
};

TEST_F(ModelFilterTest, OnlyTheAdoptedParentOfThisPlaceCounts) {
    // One entry for each kind of parent. Orders a and b have the priorities 1 and 3, while
    // 'staged' and 'foreign' have 0 and would pass the filter if they counted as parents.
    for (const char* order : {"a", "b", "staged", "foreign"})
        Put("Order.TimeEntries", u"of-"_s + order, {{"Order", order}});

    // A parentField at the top of a filter is possible here, as a time entry hangs below an order.
    // For the order itself, which is a root, it is refused.
    FilterTimeEntriesBy(Json("{'operator': '<', 'parentField': 'Priority', 'value': 2}"));

    EXPECT_EQ(TimeEntries(), "of-a");
}

TEST_F(ModelFilterTest, ARelativeDateFollowsTheClock) {
    Put("Order.TimeEntries", "t", {{"Order", "a"}, {"Start", clock->Now()}});
    FilterTimeEntriesBy(Is("Start", ">", "{'days': -1}"));
    EXPECT_EQ(TimeEntries(), "t");

    // After 25 hours the limit of one day back lies an hour behind the start of the entry, which
    // has not changed itself.
    clock->Advance(25h);

    EXPECT_EQ(TimeEntries(), "");
}

TEST_F(ModelFilterTest, AnInvalidFilterFailsWhenTheModelIsLoaded) {
    // The error comes from loading the model, before a query is made. A filter given with a query
    // may compare $uid, as the tests above do.
    EXPECT_THROWS(FilterTimeEntriesBy(Is("$uid", "==", "'t'")), ArgumentException,
                  "Filtering for $uid is only allowed for dynamic filters");
}

} // namespace
} // namespace Korvid
