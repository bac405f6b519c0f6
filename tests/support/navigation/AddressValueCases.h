#pragma once

#include "foundation/values/Value.h"

#include <QList>

namespace Korvid {

/// A value that a page's address must carry exactly as it was given, named for the failure message.
struct AddressValueCase {
    const char* Name;
    Value Given;
};

/// The plain values that a script may hand a page: texts made of what an address itself is made of, and a number, a
/// flag and null. Numbers are doubles, as a script reads them back.
inline QList<AddressValueCase> AddressValueCases() {
    QString longText;
    for (int i = 0; longText.size() < 100'000; ++i)
        longText += i % 7 == 0 ? u"\",orderId=\"x\\"_s : u"part "_s + QString::number(i);
    return {
        {"a quote, a comma and a key", u"a\",customerId=\"b"_s},
        {"a name in quotes", u"Joe \"Bud\" Miller"_s},
        {"a quote alone", u"\""_s},
        {"a comma and an equals sign", u"a,b=c"_s},
        {"backslashes", u"C:\\temp\\"_s},
        {"a backslash before a quote", u"\\\",noteId=\\\""_s},
        {"line breaks", u"one\ntwo\r\nthree"_s},
        {"the marks of an address", u"&a=1%22?b#c%uD800+d/e;f"_s},
        {"parentheses and brackets", u"(x)]{y}["_s},
        {"single quotes", u"'it''s'"_s},
        {"an empty text", u""_s},
        {"spaces only", u"  "_s},
        {"a long text", longText},
        {"a number", 42.5},
        {"a negative number", -1e-7},
        {"a flag", true},
        {"null", nullptr},
    };
}

} // namespace Korvid
