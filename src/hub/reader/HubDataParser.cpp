/*
 * Passes each piece through the text filter to the parser, whose events drive the handler; the
 * results are read through Answer. Finish has to follow the last Feed, and parser errors become
 * exceptions in Parse.
 */
#include "hub/reader/HubDataParser.h"

#include "hub/models/MalformedAnswerException.h"

#include <boost/json/basic_parser_impl.hpp>

namespace Korvid {

HubDataParser::HubDataParser() : parser_(JsonReadingOptions()) {}

HubDataParser::~HubDataParser() = default;

void HubDataParser::Feed(QByteArray piece) {
    Parse(filter_.Feed(std::move(piece)), true);
}

void HubDataParser::Finish() {
    // What the filter still holds must be parsed before the empty final call, which tells the
    // parser that the text has ended.
    Parse(filter_.Finish(), true);
    Parse("", false);
}

void HubDataParser::Parse(QByteArrayView text, bool moreFollows) {
    if (text.isEmpty() && moreFollows)
        return;
    boost::json::error_code error;
    const size_t consumed = parser_.write_some(moreFollows, text.data(), size_t(text.size()), error);
    // The parser stops after the root value without an error, so text behind it shows only as
    // bytes left unconsumed.
    if (!error && consumed < size_t(text.size()))
        error = boost::json::error::extra_data;
    // Arises only in the final call: while more may follow, the parser waits instead.
    if (error == boost::json::error::incomplete)
        parser_.handler().ThrowCutOff();
    // Only a number that no double holds stops the parser on readable text; the handler refuses it outside the
    // fields of a record.
    if (error == boost::json::error::exponent_overflow)
        throw MalformedAnswerException(u"A number of the hub server's answer is beyond a double's range."_s);
    if (error == boost::json::error::too_deep)
        throw MalformedAnswerException(
            Format("The hub server's answer is nested deeper than {} levels.", MaxJsonDepth));
    if (error)
        throw JsonException(Format("Unexpected token when reading the hub server's answer: {}.",
                                   QString::fromStdString(error.message())));
}

} // namespace Korvid
