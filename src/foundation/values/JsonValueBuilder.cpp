#include "foundation/values/JsonValueBuilder.h"

#include "foundation/values/Json.h"

#include <charconv>
#include <cmath>

namespace Korvid {

namespace {

QString FromUtf8(std::string_view text) {
    // QString::fromUtf8 takes a leading U+FEFF for a byte-order mark and drops it; here it is content.
    qsizetype marks = 0;
    for (; text.starts_with("\xEF\xBB\xBF"); ++marks)
        text.remove_prefix(3);
    QString result = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return marks == 0 ? result : QString(marks, QChar::ByteOrderMark) + result;
}

} // namespace

boost::json::parse_options JsonReadingOptions() {
    boost::json::parse_options options;
    options.max_depth = MaxJsonDepth;
    options.allow_invalid_utf8 = true;
    return options;
}

Value JsonValueBuilder::Take() {
    Q_ASSERT(stack_.size() == 1);
    Value value = std::move(stack_.back());
    stack_.clear();
    return value;
}

bool JsonValueBuilder::on_object_end(size_t size, Error& error) {
    const auto first = stack_.end() - std::ptrdiff_t(size * 2);
    ValueMap map;
    map.Reserve(qsizetype(size));
    for (auto member = first; member != stack_.end(); member += 2)
        map.Set(member[0].AsString(), std::move(member[1]));
    if (refusesDuplicateNames_ && map.Size() != qsizetype(size)) {
        foundDuplicateName_ = true;
        error = boost::json::error::syntax;
        return false;
    }
    stack_.erase(first, stack_.end());
    return Push(std::move(map));
}

bool JsonValueBuilder::on_array_end(size_t size, Error&) {
    const auto first = stack_.end() - std::ptrdiff_t(size);
    ValueList list(std::move_iterator(first), std::move_iterator(stack_.end()));
    stack_.erase(first, stack_.end());
    return Push(std::move(list));
}

bool JsonValueBuilder::on_key(Text last, size_t size, Error& error) {
    return on_string(last, size, error);
}

bool JsonValueBuilder::on_string(Text last, size_t, Error&) {
    return Push(FromUtf8(Complete(last)));
}

bool JsonValueBuilder::on_int64(std::int64_t number, Text, Error&) {
    return Push(std::in_range<qint32>(number) ? Value(qint32(number)) : Value(number));
}

bool JsonValueBuilder::on_uint64(std::uint64_t number, Text, Error&) {
    return Push(Decimal(number));
}

bool JsonValueBuilder::on_double(double estimate, Text last, Error& error) {
    const std::string_view text = Complete(last);
    if (text.find_first_of(".eE") == std::string_view::npos) {
        if (const auto whole = Decimal::TryParse(FromUtf8(text)))
            return Push(*whole);
    }
    // The parser's own result can be off in the last digits, which would change a number on its way through.
    double number = estimate;
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (!std::isfinite(number) && !keepsNumbersOutOfRange_) {
        error = boost::json::error::exponent_overflow;
        return false;
    }
    return Push(number);
}

bool JsonValueBuilder::Push(Value value) {
    stack_.push_back(std::move(value));
    pieces_.clear();
    return true;
}

bool JsonValueBuilder::Collect(Text part) {
    pieces_.append(part.data(), part.size());
    return true;
}

std::string_view JsonValueBuilder::Complete(Text last) {
    if (pieces_.empty())
        return {last.data(), last.size()};
    Collect(last);
    return pieces_;
}

} // namespace Korvid
