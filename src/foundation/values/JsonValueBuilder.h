#pragma once

#include "foundation/values/Value.h"

#include <boost/json/error.hpp>
#include <boost/json/parse_options.hpp>
#include <boost/json/string_view.hpp>

#include <limits>
#include <string>
#include <vector>

namespace Korvid {

/// The rules of every JSON reader: nesting no deeper than MaxJsonDepth, and the bytes of a text that are no UTF-8 (a
/// text cut inside a character) read as U+FFFD, one for each byte, as `JsonTextFilter` makes of escaped lone
/// surrogates. Comments and trailing commas are for a reader of hand-written files to allow.
boost::json::parse_options JsonReadingOptions();

/// A handler for `boost::json::basic_parser` that builds a Value directly, without a document in between. Belongs to
/// the thread that parses. Only for .cpp files that stream JSON; everything else calls ParseJson.
class JsonValueBuilder {
public:
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

    /// With `refusesDuplicateNames`, an object that names a member twice fails the parse.
    explicit JsonValueBuilder(bool refusesDuplicateNames = false) : refusesDuplicateNames_(refusesDuplicateNames) {}

    /// Whether the parse failed on a member's name that appeared twice.
    bool FoundDuplicateName() const { return foundDuplicateName_; }

    /// The value that has just been completed at the outermost level. The builder can then build the next one.
    Value Take();

    static constexpr size_t max_object_size = std::numeric_limits<qint32>::max();
    static constexpr size_t max_array_size = max_object_size;
    static constexpr size_t max_key_size = max_object_size;
    static constexpr size_t max_string_size = max_object_size;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_object_end(size_t size, Error&);
    bool on_array_begin(Error&) { return true; }
    bool on_array_end(size_t size, Error&);
    bool on_key_part(Text part, size_t, Error&) { return Collect(part); }
    bool on_key(Text last, size_t, Error&);
    bool on_string_part(Text part, size_t, Error&) { return Collect(part); }
    bool on_string(Text last, size_t, Error&);
    bool on_number_part(Text part, Error&) { return Collect(part); }
    bool on_int64(std::int64_t number, Text, Error&);
    bool on_uint64(std::uint64_t number, Text, Error&);
    bool on_double(double estimate, Text last, Error& error);
    bool on_bool(bool value, Error&) { return Push(value); }
    bool on_null(Error&) { return Push(nullptr); }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

protected:
    /// A number beyond the range of a double fails the parse, unless this is set: then it is an infinite double, for a
    /// reader that leaves the meaning of a value to whoever knows its type.
    bool keepsNumbersOutOfRange_ = false;

    /// The value or key that was completed last.
    const Value& Last() const { return stack_.back(); }

private:
    bool Push(Value value);
    bool Collect(Text part);
    /// The whole of a token whose last piece this is; valid until the next Push.
    std::string_view Complete(Text last);

    /// Finished values, and the keys before them, that wait for the end of their list or map.
    std::vector<Value> stack_;
    std::string pieces_;
    bool refusesDuplicateNames_;
    bool foundDuplicateName_ = false;
};

} // namespace Korvid
