#include "data/conversion/DataTypeConverter.h"
#include "foundation/logging/Log.h"
#include "foundation/values/JsonTextFilter.h"
#include "foundation/values/JsonValueBuilder.h"
#include "hub/reader/ReadOutcome.h"

#include <boost/json/basic_parser_impl.hpp>

using namespace Korvid;

namespace {

void RequireSame(const ReadOutcome& whole, const ReadOutcome& split) {
    if (whole != split) {
        qFatal("The pieces changed the outcome.\n%s\n%s\n\n%s\n%s", whole.Seen.join('\n').constData(),
               qPrintable(whole.Error), split.Seen.join('\n').constData(), qPrintable(split.Error));
    }
}

/// Builds values as everywhere else, but keeps a number beyond a double's range, as the reader does within fields.
struct AnyNumberBuilder : JsonValueBuilder {
    AnyNumberBuilder() { keepsNumbersOutOfRange_ = true; }
};

std::optional<Value> TryParseAnyNumbers(QByteArrayView text) {
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    boost::json::basic_parser<AnyNumberBuilder> parser(JsonReadingOptions());
    boost::json::error_code error;
    const size_t consumed = parser.write_some(false, text.data(), size_t(text.size()), error);
    if (error || consumed < size_t(text.size()))
        return std::nullopt;
    return parser.handler().Take();
}

/// What the reader accepts must be JSON, and hold as many records as were handed out.
void RequireComplete(const QByteArray& answer, const ReadOutcome& outcome) {
    const auto document = TryParseAnyNumbers(JsonTextFilter().Feed(answer));
    if (!document || (*document)["records"].AsList().size() != outcome.Seen.size() - 2)
        qFatal("The reader accepted a damaged answer or lost a record.");
}

/// Every field type of the business model, and none at all.
const QString FieldTypes[] = {TypeParser::Types::Binary,   TypeParser::Types::Bool,
                              TypeParser::Types::Byte,     TypeParser::Types::Number,
                              TypeParser::Types::Integer,  TypeParser::Types::String,
                              TypeParser::Types::Date,     TypeParser::Types::Time,
                              TypeParser::Types::DateTime, TypeParser::Types::MultiSelection,
                              TypeParser::Types::Currency, TypeParser::Types::Float,
                              TypeParser::Types::Lookup,   QString()};

/// A downloaded record's values become stored ones, or the record fails with one of our exceptions; whatever the
/// value and whatever type the model gives its field. Each field's name picks its type, so the fuzzer tries them all.
void Convert(const ObjectRecord& source) {
    HubServerRecord record{source.Type, source.Uid};
    const auto typeOf = [](const QString&, const QString& name) {
        return FieldTypes[qHash(name, 0) % std::size(FieldTypes)];
    };
    for (const ValueMap* values : {&source.Fields, &source.Lookups}) {
        try {
            DataTypeConverter::AddHubServerValues(record, *values, typeOf);
        } catch (const Exception&) {
        }
    }
}

void RequireConvertible(const QByteArray& answer) {
    try {
        RecordEnumerator records(
            [&, given = false]() mutable { return std::exchange(given, true) ? QByteArray() : answer; });
        while (records.MoveNext())
            Convert(records.Current());
    } catch (const Exception&) {
    }
}

} // namespace

/// A refused value is logged at Error; millions of those lines would only slow the fuzzer down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetMinLogLevel(LogLevel::Fatal);
    return 0;
}

/// Any input gives records or one of the reader's two errors, and the same however it is cut into pieces.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const QByteArray answer(data, qsizetype(size));
    const ReadOutcome whole = ReadWhole(answer);
    const size_t dice = qHash(answer, 0);
    RequireSame(whole, ReadInPieces(answer, 1, 1));
    RequireSame(whole, ReadInPieces(answer, qsizetype(1 + dice % (size + 1)), qsizetype(2 + (dice >> 32) % 40)));
    if (whole.Error.isEmpty())
        RequireComplete(answer, whole);
    if (whole.Seen.size() > 2)
        RequireConvertible(answer);
    return 0;
}
