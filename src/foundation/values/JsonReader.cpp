#include "foundation/values/Json.h"
#include "foundation/values/JsonTextFilter.h"
#include "foundation/values/JsonValueBuilder.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>

namespace Korvid {

namespace {

struct ParseResult {
    Value Document;
    boost::json::error_code Error;
    /// The text before the error.
    QByteArrayView Consumed;
    /// The error is a member's name that appeared twice in one object.
    bool DuplicateName = false;
};

/// `text` must outlive the result.
ParseResult Parse(const QByteArray& text, JsonReadOptions readOptions) {
    const QByteArrayView utf8 = text;
    if (utf8.isEmpty())
        return {{}, boost::json::error::incomplete, utf8};

    boost::json::parse_options options = JsonReadingOptions();
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    boost::json::basic_parser<JsonValueBuilder> parser(options, readOptions.RefuseDuplicateNames);

    ParseResult result;
    const size_t consumed = parser.write_some(false, utf8.data(), size_t(utf8.size()), result.Error);
    result.Consumed = utf8.first(std::min(qsizetype(consumed), utf8.size()));
    if (!result.Error && result.Consumed.size() < utf8.size())
        result.Error = boost::json::error::extra_data;
    if (!result.Error)
        result.Document = parser.handler().Take();
    result.DuplicateName = parser.handler().FoundDuplicateName();
    return result;
}

QString Describe(const ParseResult& result) {
    if (result.Error == boost::json::error::incomplete)
        return u"Unexpected end when reading JSON."_s;
    const qsizetype line = result.Consumed.count('\n') + 1;
    const qsizetype position = result.Consumed.size() - result.Consumed.lastIndexOf('\n');
    if (result.DuplicateName)
        return u"An object names a member twice when reading JSON, in the object that ends at line %1, position %2."_s
            .arg(line)
            .arg(position);
    return u"Unexpected token when reading JSON: %1 at line %2, position %3."_s
        .arg(QString::fromStdString(result.Error.message()))
        .arg(line)
        .arg(position);
}

/// The text as the parser takes it. The escape of a lone surrogate becomes that of U+FFFD, of the same length, so
/// an error's position is not moved.
QByteArray Filtered(QByteArrayView utf8) {
    JsonTextFilter filter;
    QByteArray text = filter.Feed(utf8.toByteArray());
    text += filter.Finish();
    return text;
}

} // namespace

Value ParseJson(QByteArrayView utf8, JsonReadOptions options) {
    const QByteArray text = Filtered(utf8);
    ParseResult result = Parse(text, options);
    if (result.Error)
        throw JsonException(Describe(result));
    return std::move(result.Document);
}

std::optional<Value> TryParseJson(QByteArrayView utf8, JsonReadOptions options) {
    const QByteArray text = Filtered(utf8);
    ParseResult result = Parse(text, options);
    if (result.Error)
        return std::nullopt;
    return std::move(result.Document);
}

} // namespace Korvid
