#include "foundation/utilities/SqlUtils.h"

#include "foundation/values/NumberText.h"
#include "framework/errors/Exception.h"

#include <cmath>

namespace Korvid::SqlUtils {

Value EscapeForSql(const Value& value) {
    if (value.IsString())
        return QString(u'\'' + QString(value.AsString()).replace(u'\'', u"''"_s) + u'\'');
    if (!value.IsDouble())
        return value;
    const double number = value.AsDouble();
    if (!std::isfinite(number))
        throw ArgumentException(Format("{} cannot be written as an SQL literal.", DoubleToText(number)));
    QString text = DoubleToText(number);
    // Without a point SQLite would read "3" as an integer, which compares and divides as one.
    if (!text.contains(u'.'))
        text.insert(text.contains(u'E') ? text.indexOf(u'E') : text.size(), u".0"_s);
    return text;
}

} // namespace Korvid::SqlUtils
