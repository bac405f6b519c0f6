#include "foundation/values/ValueExcerpt.h"

#include "foundation/values/Json.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

/// The first `length` characters, without half of a pair of surrogates at the end.
QString Start(QStringView text, qsizetype length) {
    QStringView start = text.first(std::min(text.size(), length));
    if (!start.isEmpty() && start.back().isHighSurrogate())
        start.chop(1);
    return start.toString();
}

QString Count(const Value& value) {
    const qsizetype count = value.IsList() ? value.AsList().size() : value.AsMap().Size();
    const char* noun = value.IsList() ? (count == 1 ? "entry" : "entries") : (count == 1 ? "member" : "members");
    return Format("{} of {} {}", value.IsList() ? "an array" : "an object", count, noun);
}

} // namespace

QString Excerpt(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    return Start(text, length) + Format("… ({} characters)", text.size());
}

QString Excerpt(const Value& value) {
    if (value.IsString())
        return Excerpt(value.AsString());
    if (!value.IsList() && !value.IsMap())
        return Excerpt(value.ToString());
    QString json;
    try {
        json = ToJsonStart(value, ExcerptLength);
    } catch (const JsonException&) {
        // Nested deeper than JSON is written: its count is all there is to say.
        return u'(' + Count(value) + u')';
    }
    if (json.size() <= ExcerptLength)
        return json;
    return Start(json, ExcerptLength) + u"… ("_s + Count(value) + u')';
}

} // namespace Korvid
