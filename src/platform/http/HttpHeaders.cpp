#include "platform/http/HttpHeaders.h"

#include "framework/errors/Exception.h"

#include <algorithm>

namespace Korvid {
namespace {

bool IsTokenCharacter(QChar c) {
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || QStringView(u"!#$%&'*+-.^_`|~").contains(c));
}

bool EndsLine(QChar c) {
    return c == u'\r' || c == u'\n' || c.isNull();
}

void Validate(const QString& name, const QString& value) {
    if (name.isEmpty() || !std::ranges::all_of(name, IsTokenCharacter))
        throw ArgumentException(Format("The header name '{}' is not valid.", name));
    if (std::ranges::any_of(value, EndsLine))
        throw ArgumentException(Format("The value of the header '{}' contains a line break.", name));
}

auto Named(const QString& name) {
    return [&name](const HttpHeaders::Field& field) { return field.Name.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields) {
    for (const Field& field : fields)
        Add(field.Name, field.Value);
}

void HttpHeaders::Add(const QString& name, const QString& value) {
    Validate(name, value);
    fields_.append({name, value});
}

void HttpHeaders::Set(const QString& name, const QString& value) {
    Validate(name, value);
    Remove(name);
    fields_.append({name, value});
}

void HttpHeaders::Remove(const QString& name) {
    fields_.removeIf(Named(name));
}

void HttpHeaders::SetBearerToken(const QString& token) {
    Set(u"Authorization"_s, u"Bearer "_s + token);
}

void HttpHeaders::AddMissing(const HttpHeaders& defaults) {
    const HttpHeaders own = *this;
    for (const Field& field : defaults) {
        if (!own.Contains(field.Name))
            fields_.append(field);
    }
}

bool HttpHeaders::Contains(const QString& name) const {
    return std::ranges::any_of(fields_, Named(name));
}

QStringList HttpHeaders::Values(const QString& name) const {
    QStringList values;
    for (const Field& field : fields_) {
        if (Named(name)(field))
            values.append(field.Value);
    }
    return values;
}

std::optional<QString> HttpHeaders::Get(const QString& name) const {
    const QStringList values = Values(name);
    return values.isEmpty() ? std::nullopt : std::optional(values.join(u", "));
}

} // namespace Korvid
