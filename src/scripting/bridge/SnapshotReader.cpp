#include "scripting/bridge/SnapshotReader.h"

#include "scripting/bridge/ValueConverter.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/JsObject.h"
#include "scripting/objects/UnrepresentableValue.h"

#include <cmath>

namespace Korvid {
namespace {

/// In step with Tag in values.js. Each is followed by one number, an array or object also by its count and entries.
enum class Tag {
    Undefined,
    Null,
    Boolean,
    Number,
    Text,
    Moment,
    Uri,
    Function,
    Array,
    Object,
    Unrepresentable,
    Omitted
};

/// The writer runs among the package's scripts, which can change the built-ins that it uses.
[[noreturn]] void ThrowDamaged() {
    throw InvalidOperationException(u"The copy of the script object is damaged."_s);
}

unsigned ToIndex(double number) {
    if (!(number >= 0 && number <= std::numeric_limits<int>::max()))
        ThrowDamaged();
    return static_cast<unsigned>(number);
}

} // namespace

SnapshotReader::SnapshotReader(ScriptRuntime& runtime, const std::shared_ptr<EngineLink>& link, JSValueRef serialized)
    : runtime_(runtime), serialized_(runtime.Context()) {
    serialized_.Add(serialized);
    tape_ = runtime_.AsNumbers(runtime_.GetElement(serialized, 0));
    const QString joinedTexts = runtime_.AsText(runtime_.GetElement(serialized, 2));
    qsizetype start = 0;
    for (const double length : runtime_.AsNumbers(runtime_.GetElement(serialized, 1))) {
        if (start + ToIndex(length) > joinedTexts.size())
            ThrowDamaged();
        start += texts_.emplace_back(joinedTexts.constData() + start, ToIndex(length)).size();
    }
    originals_ = JsObject::Attach(link, runtime_.GetElement(serialized, 3));
}

Value SnapshotReader::Read() {
    switch (static_cast<Tag>(NextIndex())) {
    case Tag::Undefined:
        return Next(), Value();
    case Tag::Null:
        if (const double number = Next(); !std::isfinite(number))
            written_ = number;
        return Value::Null();
    case Tag::Boolean:
        return Next() != 0;
    case Tag::Number:
        return Next();
    case Tag::Text:
        return TextAt(NextIndex());
    case Tag::Moment:
        return DateTime::FromUnixMilliseconds(Value(Next()).AsInt64());
    case Tag::Uri:
        return ParseScriptUri(TextAt(NextIndex()));
    case Tag::Function:
        return JsObject::Attach(originals_->Link(), runtime_.GetElement(originals_->Unwrap(), NextIndex()), Place());
    case Tag::Array:
        return ReadArray();
    case Tag::Object:
        return ReadObject();
    case Tag::Unrepresentable:
        if (const unsigned what = NextIndex(); what <= unsigned(UnrepresentableValue::What::TooDeep) ||
                                               what == unsigned(UnrepresentableValue::What::DateOutOfRange))
            return UnrepresentableValue::Make(UnrepresentableValue::What(what));
        break;
    case Tag::Omitted:
        // Read as JSON reads it, a symbol as undefined and an invalid Date as null.
        if (const unsigned what = NextIndex(); what == unsigned(UnrepresentableValue::What::Symbol)) {
            written_ = UnrepresentableValue::Make(UnrepresentableValue::What::Symbol);
            return {};
        } else if (what == unsigned(UnrepresentableValue::What::InvalidDate)) {
            written_ = UnrepresentableValue::Make(UnrepresentableValue::What::InvalidDate);
            return Value::Null();
        }
        break;
    }
    ThrowDamaged();
}

double SnapshotReader::Next() {
    if (tape_.empty())
        ThrowDamaged();
    return std::exchange(tape_, tape_.subspan(1)).front();
}

unsigned SnapshotReader::NextIndex() {
    return ToIndex(Next());
}

unsigned SnapshotReader::NextCount(unsigned entryWidth) {
    // Checked before anything is reserved for the entries.
    const unsigned count = NextIndex();
    if (count > tape_.size() / entryWidth)
        ThrowDamaged();
    return count;
}

QString SnapshotReader::Place() const {
    // From the innermost member, with the indices below it: "actions[2]" of `{actions: [a, b, () => 1]}`.
    QString indices;
    for (auto step = path_.rbegin(); step != path_.rend(); ++step) {
        if (step->Name)
            return *step->Name + indices;
        indices.prepend(Format("[{}]", step->Index));
    }
    return indices;
}

const QString& SnapshotReader::TextAt(unsigned index) const {
    if (index >= texts_.size())
        ThrowDamaged();
    return texts_[index];
}

Value SnapshotReader::ReadArray() {
    const unsigned original = NextIndex();
    const unsigned count = NextCount(2); // A tag and its number.
    ValueList items;
    ValueMap written;
    items.reserve(count);
    path_.emplace_back();
    for (unsigned index = 0; index < count; ++index) {
        path_.back().Index = index;
        written_ = {};
        items.append(Read());
        if (!written_.IsUndefined())
            written.Set(QString::number(index), std::exchange(written_, {}));
    }
    path_.pop_back();
    return std::make_shared<CachedJsObject>(std::move(items), originals_, original, std::move(written));
}

Value SnapshotReader::ReadObject() {
    const unsigned original = NextIndex();
    const unsigned count = NextCount(3); // A name, a tag and its number.
    ValueMap members;
    ValueMap written;
    members.Reserve(count);
    path_.emplace_back();
    for (unsigned index = 0; index < count; ++index) {
        const QString& name = TextAt(NextIndex());
        path_.back().Name = &name;
        written_ = {};
        if (Value member = Read(); !member.IsUndefined())
            members.Set(name, std::move(member));
        if (!written_.IsUndefined())
            written.Set(name, std::exchange(written_, {}));
    }
    path_.pop_back();
    return std::make_shared<CachedJsObject>(std::move(members), originals_, original, std::move(written));
}

} // namespace Korvid
