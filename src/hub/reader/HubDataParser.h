#pragma once

#include "foundation/values/JsonTextFilter.h"
#include "hub/reader/HubDataHandler.h"

#include <boost/json/basic_parser.hpp>

namespace Korvid {

/// Parses a hub-data answer that is pushed to it in pieces, which may end at any byte. Used by one thread at a time.
/// After it has thrown, only Answer may be called.
class HubDataParser {
public:
    HubDataParser();
    ~HubDataParser();

    void Feed(QByteArray piece);
    /// Throws unless the pieces so far were one whole answer.
    void Finish();

    ParsedAnswer& Answer() { return parser_.handler().Answer(); }

private:
    void Parse(QByteArrayView text, bool moreFollows);

    JsonTextFilter filter_;
    boost::json::basic_parser<HubDataHandler> parser_;
};

} // namespace Korvid
