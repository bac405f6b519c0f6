#pragma once

#include <string>
#include <string_view>

namespace DevHub {

struct Place;
struct Record;

/// Appends one record of a hub-data answer to a text. It builds no document, which is what makes a large download fast.
class RecordWriter {
public:
    /// A place without members takes every member.
    RecordWriter(std::string& out, const Place& place, std::string_view uid);

    void Text(std::string_view field, std::string_view value);
    void Number(std::string_view field, double value);
    void Json(std::string_view field, std::string_view json);
    /// Ends the fields; the members that follow are lookups.
    void BeginLookups();
    void Members(const Record& record);
    /// `flag` names a member that is to be true, such as "isDeleted".
    void End(std::string_view flag = {});

private:
    bool BeginMember(std::string_view name);
    void Quote(std::string_view text);

    std::string& out_;
    const Place& place_;
};

} // namespace DevHub
