/*
 * Appends a record as JSON text piece by piece, straight to the caller's string. The calls must
 * come in the order of the text: constructor, fields, BeginLookups, lookups, End. Text, Number and
 * Json all pass through BeginMember, which drops members that the place does not list.
 */
#include "devhub/hub/RecordWriter.h"

#include "devhub/http/Response.h"
#include "devhub/hub/DataModel.h"
#include "devhub/hub/Record.h"

#include <charconv>

namespace DevHub {

RecordWriter::RecordWriter(std::string& out, const Place& place, std::string_view uid) : out_(out), place_(place) {
    out_ += R"({"type":)";
    Quote(place.Type);
    out_ += R"(,"uid":)";
    Quote(uid);
    out_ += R"(,"hashId":)";
    Quote(place.HashId);
    out_ += R"(,"fields":{)";
}

void RecordWriter::Text(std::string_view field, std::string_view value) {
    if (BeginMember(field))
        Quote(value);
}

void RecordWriter::Number(std::string_view field, double value) {
    char digits[32];
    // The shortest digits that read back as the same number, without an exponent: 85.0 gives "85".
    Json(field, {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr});
}

void RecordWriter::Json(std::string_view field, std::string_view json) {
    if (BeginMember(field))
        out_ += json;
}

void RecordWriter::BeginLookups() {
    out_ += R"(},"lookups":{)";
}

void RecordWriter::Members(const Record& record) {
    const auto write = [this](const QJsonObject& members) {
        for (const QString& name : members.keys())
            Json(name.toStdString(), ToJson(members[name]).toStdString());
    };
    // Calls BeginLookups itself, so only End may follow.
    write(record.Fields);
    BeginLookups();
    write(record.Lookups);
}

void RecordWriter::End(std::string_view flag) {
    // The first brace closes the lookups, the last the record; a flag goes between them, as in
    // `},"isDeleted":true}`.
    out_ += flag.empty() ? "}}" : fmt::format(R"(}},"{}":true}})", flag);
}

bool RecordWriter::BeginMember(std::string_view name) {
    if (!place_.Members.empty() && !place_.Members.contains(name))
        return false;
    // An opening brace at the end means that this is the first member of its object. On false
    // nothing was written, and the caller must leave out the value too.
    if (out_.back() != '{')
        out_ += ',';
    Quote(name);
    out_ += ':';
    return true;
}

void RecordWriter::Quote(std::string_view text) {
    // Unsigned, since the bytes of non-ASCII UTF-8 would otherwise be negative and count as
    // control characters.
    const auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
    if (std::ranges::any_of(text, needsEscape)) {
        out_ += ToJson(QString::fromUtf8(text)).toStdString();
        return;
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

} // namespace DevHub
