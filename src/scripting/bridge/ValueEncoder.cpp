#include "scripting/bridge/ValueEncoder.h"

#include "scripting/objects/CachedJsObject.h"
#include "scripting/runtime/ScriptLimits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Korvid {
namespace {

/// In step with Patch in values.js.
enum class PatchKind { Descend, Undefined, Number, Moment, Uri, Attached, Remember, Repeat };

/// For one code unit, or lane by lane for a vector of them.
template <class Units>
auto NeedsEscape(Units units) {
    return (units < ' ') | (units == '"') | (units == '\\');
}

/// Copies `text` to `out` and tells whether it can stand in JSON as it is. Names and most values are too short for the
/// loops that the compiler would vectorize, so this takes four units at a time, the last four overlapping.
bool CopyIfPlain(QStringView text, char16_t* out) {
    using Block = quint16 __attribute__((vector_size(8)));
    constexpr qsizetype BlockLength = sizeof(Block) / sizeof(char16_t);
    const char16_t* in = text.utf16();
    quint64 escapes = 0;
    if (text.size() < BlockLength) {
        for (qsizetype index = 0; index < text.size(); ++index)
            escapes |= NeedsEscape(out[index] = in[index]);
        return escapes == 0;
    }
    const auto copyBlock = [&](qsizetype start) {
        Block block;
        std::memcpy(&block, in + start, sizeof block);
        std::memcpy(out + start, &block, sizeof block);
        escapes |= std::bit_cast<quint64>(NeedsEscape(block));
    };
    const qsizetype lastStart = text.size() - BlockLength;
    for (qsizetype start = 0; start < lastStart; start += BlockLength)
        copyBlock(start);
    copyBlock(lastStart);
    return escapes == 0;
}

/// A growing JSON text. It is UTF-16, which the runtime takes much faster than UTF-8.
class JsonText {
public:
    void Put(char character) { *Claim(1) = character; }
    void Put(std::string_view ascii) { std::ranges::copy(ascii, Claim(std::ssize(ascii))); }

    template <class Number>
    void PutNumber(Number number) {
        char digits[32];
        Put({digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
    }

    void PutText(QStringView text) {
        char16_t* out = Claim(text.size() + 2);
        out[0] = out[text.size() + 1] = '"';
        if (!CopyIfPlain(text, out + 1)) [[unlikely]] {
            size_ = out - units_;
            PutEscapedText(text);
        }
    }

    /// Ends a list or map whose entries were each followed by a comma.
    void Close(char bracket) {
        if (units_[size_ - 1] == ',')
            --size_;
        Put(bracket);
    }

    /// Makes room for `count` times the text so far, within reason, so that growing does not copy it again and again.
    void ExpectRepeats(qsizetype count) {
        constexpr qsizetype MaxGuess = 1 << 20;
        Grow(std::min(size_ * count * 5 / 4, MaxGuess));
    }

    QString Take() {
        buffer_.resize(size_);
        return std::move(buffer_);
    }

private:
    Q_NEVER_INLINE void PutEscapedText(QStringView text) {
        constexpr qsizetype EscapeLength = 6;
        char16_t* out = Claim(text.size() * EscapeLength + 2);
        *out++ = '"';
        for (const char16_t unit : std::u16string_view(text.utf16(), text.size())) {
            if (NeedsEscape(unit))
                out = PutEscape(out, unit);
            else
                *out++ = unit;
        }
        *out++ = '"';
        size_ = out - units_;
    }

    static char16_t* PutEscape(char16_t* out, char16_t unit) {
        *out++ = '\\';
        *out++ = 'u';
        for (int shift = 12; shift >= 0; shift -= 4)
            *out++ = "0123456789abcdef"[(unit >> shift) & 15];
        return out;
    }

    char16_t* Claim(qsizetype length) {
        if (size_ + length > buffer_.size())
            Grow(2 * (size_ + length));
        return units_ + std::exchange(size_, size_ + length);
    }

    Q_NEVER_INLINE void Grow(qsizetype capacity) {
        buffer_.resize(std::max(capacity, buffer_.size()));
        units_ = reinterpret_cast<char16_t*>(buffer_.data());
    }

    QString buffer_;
    char16_t* units_ = nullptr;
    qsizetype size_ = 0;
};

/// Walks one tree, writing null into the JSON text and a patch beside it for whatever JSON cannot express.
class ValueEncoder {
public:
    ValueEncoder() { patches_.Put('['); }

    EncodedValue Encode(const Value& value) && {
        Write(value);
        return Finish();
    }

    EncodedValue Encode(std::span<const ValueMap> records) && {
        omitsUndefined_ = true;
        WriteArray(records, [&](const ValueMap& record) {
            FindRepeatedMaps(record);
            Write(record);
            if (&record == records.data())
                json_.ExpectRepeats(std::ssize(records));
        });
        return Finish();
    }

private:
    /// One step of the way from the root to the value being written: a member's name or an item's index.
    struct Step {
        const QString* Name = nullptr;
        qsizetype Index = 0;
    };

    using MapIdentity = const ValueMapEntry*;

    EncodedValue Finish() {
        patches_.Close(']');
        return {json_.Take(), patches_.Take(), std::move(attached_)};
    }

    void Write(const Value& value) {
        switch (value.Kind()) {
        case ValueKind::Undefined:
            return WritePatched(PatchKind::Undefined, 0);
        case ValueKind::Null:
            return json_.Put("null");
        case ValueKind::Bool:
            return json_.Put(value.AsBool() ? "true" : "false");
        case ValueKind::Int32:
        case ValueKind::Int64:
            return json_.PutNumber(value.AsInt64());
        case ValueKind::Double:
        case ValueKind::Decimal:
            return WriteNumber(value);
        case ValueKind::DateTime:
            return WritePatched(PatchKind::Moment, value.AsDateTime().ToUnixMilliseconds());
        case ValueKind::String:
            return json_.PutText(value.AsString());
        case ValueKind::Bytes:
            return json_.PutText(value.ToString());
        case ValueKind::Uri:
            return WriteUri(value.AsUri());
        case ValueKind::List:
            return WriteArray(value.AsList(), [this](const Value& item) { Write(item); });
        case ValueKind::Map:
            return WriteMap(value.AsMap());
        case ValueKind::Handle:
        case ValueKind::Function:
            return WriteAttached(value);
        }
    }

    void WriteNumber(const Value& value) {
        if (const double number = value.AsDouble(); std::isfinite(number))
            json_.PutNumber(number);
        else
            WritePatched(PatchKind::Number, value.ToString());
    }

    void WriteUri(const QUrl& uri) {
        if (uri.isRelative() || !uri.isValid())
            throw ArgumentException(u"Only an absolute URI can be handed to a script."_s);
        WritePatched(PatchKind::Uri, uri.toString(QUrl::FullyEncoded));
    }

    void WriteAttached(const Value& value) {
        const JsSnapshot snapshot = value.IsHandle() ? value.AsHandle<CachedJsObject>() : nullptr;
        if (snapshot && !snapshot->Link())
            return Write(snapshot->Content());
        WritePatched(PatchKind::Attached, attached_.size());
        attached_.append(value);
    }

    template <class Items, class WriteItem>
    void WriteArray(const Items& items, WriteItem writeItem) {
        Enter('[');
        for (qsizetype index = 0; index < std::ssize(items); ++index) {
            MoveTo({.Index = index});
            writeItem(items[index]);
            json_.Put(',');
        }
        Leave(']');
    }

    void WriteMap(const ValueMap& map) {
        if (const auto repeated = repeatedMaps_.find(map.begin()); repeated != repeatedMaps_.end()) {
            if (repeated->second)
                return WritePatched(PatchKind::Repeat, *repeated->second);
            repeated->second = rememberedCount_++;
            AddPatch(PatchKind::Remember, *repeated->second);
        }
        Enter('{');
        for (const auto& [name, member] : map) {
            if (omitsUndefined_ && member.IsUndefined())
                continue;
            MoveTo({.Name = &name});
            json_.PutText(name);
            json_.Put(':');
            Write(member);
            json_.Put(',');
        }
        Leave('}');
    }

    void Enter(char bracket) {
        if (std::ssize(path_) > ScriptLimits::MaxDepth)
            throw ArgumentException(u"The value is nested too deeply."_s);
        json_.Put(bracket);
        path_.emplace_back();
    }

    void MoveTo(Step step) {
        path_.back() = step;
        descended_ = std::min(descended_, path_.size() - 1);
    }

    void Leave(char bracket) {
        json_.Close(bracket);
        path_.pop_back();
    }

    template <class Payload>
    void WritePatched(PatchKind kind, const Payload& payload) {
        json_.Put("null");
        AddPatch(kind, payload);
    }

    template <class Payload>
    void AddPatch(PatchKind kind, const Payload& payload) {
        for (; descended_ < path_.size() - 1; ++descended_)
            PutPatch(descended_, PatchKind::Descend, 0);
        PutPatch(path_.size() - 1, kind, payload);
    }

    template <class Payload>
    void PutPatch(size_t depth, PatchKind kind, const Payload& payload) {
        PutPatchEntry(depth);
        path_[depth].Name ? PutPatchEntry(*path_[depth].Name) : PutPatchEntry(path_[depth].Index);
        PutPatchEntry(static_cast<int>(kind));
        PutPatchEntry(payload);
    }

    template <class Entry>
    void PutPatchEntry(const Entry& entry) {
        if constexpr (std::is_integral_v<Entry>)
            patches_.PutNumber(entry);
        else
            patches_.PutText(entry);
        patches_.Put(',');
    }

    void FindRepeatedMaps(const ValueMap& record) {
        std::vector<MapIdentity> maps;
        for (const ValueMapEntry& member : record)
            CollectMaps(member.Value, maps);
        std::ranges::sort(maps);
        repeatedMaps_.clear();
        for (size_t index = 1; index < maps.size(); ++index) {
            if (maps[index] == maps[index - 1])
                repeatedMaps_.try_emplace(maps[index]);
        }
    }

    static void CollectMaps(const Value& value, std::vector<MapIdentity>& maps) {
        if (value.IsList()) {
            for (const Value& item : value.AsList())
                CollectMaps(item, maps);
        } else if (value.IsMap() && !value.AsMap().IsEmpty()) {
            maps.push_back(value.AsMap().begin());
            for (const ValueMapEntry& member : value.AsMap())
                CollectMaps(member.Value, maps);
        }
    }

    JsonText json_;
    JsonText patches_;
    ValueList attached_;

    /// Starts at the array of one item in which the decoder holds the root.
    std::vector<Step> path_{Step{}};
    /// How many steps of the path the patches so far have taken the decoder.
    size_t descended_ = 0;

    bool omitsUndefined_ = false;
    /// With the number under which the decoder remembers each, once it has been written.
    std::map<MapIdentity, std::optional<int>> repeatedMaps_;
    int rememberedCount_ = 0;
};

} // namespace

EncodedValue EncodeValue(const Value& value) {
    return ValueEncoder().Encode(value);
}

EncodedValue EncodeRecords(std::span<const ValueMap> records) {
    return ValueEncoder().Encode(records);
}

} // namespace Korvid
