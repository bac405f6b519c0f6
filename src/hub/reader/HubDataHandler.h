#pragma once

#include "foundation/values/JsonValueBuilder.h"
#include "hub/models/QueryHubDataResponseBody.h"

#include <QSet>

#include <deque>

namespace Korvid {

/// What has been parsed of a hub-data answer so far.
struct ParsedAnswer {
    /// The body as it was when the records began; none until then.
    std::optional<QueryHubDataResponseBody> Head;
    /// The records that nobody has taken yet.
    std::deque<ObjectRecord> Records;
    QueryHubDataResponseBody Body;
};

/// Follows the layout of a hub-data answer through the JSON parser's events. The root object and the "records" array
/// are never built; each member and each record is, and is converted as soon as it is complete. Belongs to its parser.
class HubDataHandler : public JsonValueBuilder {
public:
    ParsedAnswer& Answer() { return answer_; }
    /// Says what is missing from an answer that ends here.
    [[noreturn]] void ThrowCutOff() const;

    bool on_object_begin(Error&);
    bool on_object_end(size_t size, Error& error);
    bool on_array_begin(Error&);
    bool on_array_end(size_t size, Error& error);
    bool on_key(Text last, size_t size, Error& error);
    bool on_string(Text last, size_t size, Error& error) {
        return JsonValueBuilder::on_string(last, size, error) && OnValue("String");
    }
    bool on_int64(std::int64_t number, Text last, Error& error) {
        return JsonValueBuilder::on_int64(number, last, error) && OnValue("Integer");
    }
    bool on_uint64(std::uint64_t number, Text last, Error& error) {
        return JsonValueBuilder::on_uint64(number, last, error) && OnValue("Integer");
    }
    bool on_double(double estimate, Text last, Error& error) {
        return JsonValueBuilder::on_double(estimate, last, error) && OnValue("Float");
    }
    bool on_bool(bool value, Error& error) { return JsonValueBuilder::on_bool(value, error) && OnValue("Boolean"); }
    bool on_null(Error& error) { return JsonValueBuilder::on_null(error) && OnValue("Null"); }

private:
    enum class Place { BeforeRoot, Head, BeforeRecords, Records, Tail };

    bool OnValue(const char* token) {
        if (depth_ == 0)
            TakeValue(token);
        return true;
    }
    void TakeValue(const char* token);
    void BeginMember(QString name);
    void SetMember(const Value& value);
    /// Throws where the root object or the "records" array has to begin.
    void RequireValueAllowed(const char* token) const;

    ParsedAnswer answer_;
    Place place_ = Place::BeforeRoot;
    /// How many objects and arrays are open inside the value that is being built.
    int depth_ = 0;
    /// The member of the root object whose value comes next.
    QString member_;
    bool hasStatusUpdates_ = false;
    /// Those of the root object so far.
    QSet<QString> members_;
};

} // namespace Korvid
