/*
 * Reads the lists and texts that a script author wrote, keeps the entries of the expected kind and
 * warns the author about the others. The places form a stack for each thread, linked from the
 * innermost outwards, and the warnings take their page and element from its top. A place must
 * therefore be alive on the reading thread while a member is read. The list readers all end in
 * ReadIfList, which alone tells a missing list from an empty one.
 */
#include "scripting/objects/ScriptLists.h"

#include "foundation/utilities/StringUtils.h"
#include "framework/support/Format.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/AuthorWarnings.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid::ScriptLists {

namespace {

// Top of this thread's stack of places, null outside every place. It owns nothing: each place puts
// itself here and takes itself off again.
thread_local const ReadPlace* innermost = nullptr;

bool IsOfKind(const Value& entry, Entries entries) {
    switch (entries) {
    case Entries::Any:
        return true;
    case Entries::Objects: {
        const JsObjectPtr object = AsJsObject(entry);
        return object && !object->IsArray() && !object->IsFunction();
    }
    case Entries::Texts:
        return entry.IsString();
    }
    return false;
}

// Entries::Any never comes here, since ReadIfList returns before it checks kinds.
QString KindInWords(Entries entries) {
    return entries == Entries::Texts ? u"a text"_s : u"an object"_s;
}

} // namespace

QString ReadPlace::Name(QStringView what, const QString& id) {
    constexpr qsizetype ShownIdCharacters = 80;
    return Format("the {} '{}'", what, StringUtils::Truncate(id, ShownIdCharacters));
}

// The names are joined once, here, from the outer place's already joined ones, so a reader needs
// only the innermost place however deep the nesting is.
ReadPlace::ReadPlace(QString page, QString element)
    : page_(std::move(page)), element_(std::move(element)), outer_(innermost) {
    if (outer_ && page_.isEmpty())
        page_ = outer_->page_;
    // "the section 'a' of the tab 'b'": an inner name alone may repeat across the page.
    if (outer_ && !outer_->element_.isEmpty())
        element_ = element_.isEmpty() ? outer_->element_ : element_ + u" of "_s + outer_->element_;
    // The address is kept, which is why a place can be neither copied nor moved.
    innermost = this;
}

// The tag only selects this constructor, which links to the outer place as usual but leaves both
// names as given.
ReadPlace::ReadPlace(QString page, QString element, Whole)
    : page_(std::move(page)), element_(std::move(element)), outer_(innermost) {
    innermost = this;
}

ReadPlace ReadPlace::Again(QString page, QString element) {
    // The braces build the result directly in the caller's object, so the address that the
    // constructor stores stays valid.
    return {std::move(page), std::move(element), Whole{}};
}

ReadPlace::~ReadPlace() {
    // Places must end in the reverse order of their making, on the thread that made them;
    // otherwise this would bring back a place that is already gone.
    innermost = outer_;
}

QString ReadPlace::Page() {
    return innermost ? innermost->page_ : QString();
}

QString ReadPlace::InnermostElement() {
    return innermost ? innermost->element_ : QString();
}

namespace {

/// " of the tab 'a'", or empty outside every place, as for a model that no page made: there is no owner to name.
QString OwnerInWords() {
    if (!innermost)
        return {};
    return innermost->Element().isEmpty() ? u" of the page"_s : u" of "_s + innermost->Element();
}

/// "Page 'orders': ", or empty outside every page.
QString PageInWords() {
    const QString page = ReadPlace::Page();
    return page.isEmpty() ? QString() : Format("Page '{}': ", page.left(80));
}

} // namespace

QString MemberInWords(const QString& member) {
    return Format("{}'{}'{}", PageInWords(), member, OwnerInWords());
}

// For a text list this reads like "Page 'orders': 'tags[1]' of the tab 'a' must be a text; ...".
void TellSkipped(const QString& member, const QString& expected, const Value& value) {
    WarnAuthorOnce(Format("{}'{}'{} must be {}; it is {}, and is skipped.", PageInWords(), member, OwnerInWords(),
                          expected, DescribeScriptValue(value)));
}

QString ReadTextOrNone(const Value& value, const QString& member) {
    QString text;
    if (ScriptType<QString>::Read(value, text))
        return text;
    WarnAuthorOnce(Format("{}'{}'{} is taken for none: {}", PageInWords(), member, OwnerInWords(),
                          ScriptType<QString>::Info.DescribeMismatch(value, member)));
    return {};
}

QString ReadTextOrNone(const IJsObject& owner, const char* member) {
    return ReadTextOrNone(owner.GetPropertyAsGiven(member), QString::fromUtf8(member));
}

bool IsList(const Value& value) {
    if (value.IsList())
        return true;
    const JsObjectPtr list = AsJsObject(value);
    return list && list->IsArray();
}

// None means missing or no array; a list whose entries were all skipped still comes back, as an
// empty list.
std::optional<ValueList> ReadIfList(const Value& value, const QString& member, Entries entries) {
    if (value.IsNullOrUndefined())
        return std::nullopt;
    // The stand-in that GetOrEmpty gives for an absent member is no list of the author's.
    if (const JsObjectPtr object = AsJsObject(value); object && object.get() == CachedJsObject::Empty().get())
        return std::nullopt;
    if (!IsList(value)) {
        TellSkipped(member, u"an array"_s, value);
        return std::nullopt;
    }
    // Nothing is filtered or told here. IsList has passed, so a value that is no native list is a
    // script's array and the pointer is not null.
    if (entries == Entries::Any)
        return value.IsList() ? value.AsList() : AsJsObject(value)->ToArray();
    // A NaN among texts is told as such, not as the null that JSON makes of it.
    ValueList items = value.IsList() ? value.AsList() : AsJsObject(value)->ItemsAsGiven();
    ValueList kept;
    kept.reserve(items.size());
    // The index counts the entries as given, not those kept: of ["a", 5, "b"] the texts "a" and
    // "b" remain, and the 5 is told as entry [1].
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (IsOfKind(items[index], entries))
            kept.append(std::move(items[index]));
        else
            TellSkipped(Format("{}[{}]", member, index), KindInWords(entries), items[index]);
    }
    return kept;
}

ValueList Read(const Value& value, const QString& member, Entries entries) {
    return ReadIfList(value, member, entries).value_or(ValueList());
}

ValueList Read(const IJsObject& owner, const char* member, Entries entries) {
    return Read(owner.GetPropertyAsGiven(member), QString::fromUtf8(member), entries);
}

} // namespace Korvid::ScriptLists
