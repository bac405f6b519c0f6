#include "scripting/objects/ScriptLists.h"

#include "framework/support/Format.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/AuthorWarnings.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid::ScriptLists {

namespace {

thread_local const ReadPlace* innermost = nullptr;

bool IsPlainObject(const Value& entry) {
    const JsObjectPtr object = AsJsObject(entry);
    return object && !object->IsArray() && !object->IsFunction();
}

} // namespace

ReadPlace::ReadPlace(QString page, QString element)
    : page_(std::move(page)), element_(std::move(element)), outer_(innermost) {
    if (outer_ && page_.isEmpty())
        page_ = outer_->page_;
    // "the section 'a' of the tab 'b'": an inner name alone may repeat across the page.
    if (outer_ && !outer_->element_.isEmpty())
        element_ = element_.isEmpty() ? outer_->element_ : element_ + u" of "_s + outer_->element_;
    innermost = this;
}

ReadPlace::~ReadPlace() {
    innermost = outer_;
}

QString ReadPlace::Page() {
    return innermost ? innermost->page_ : QString();
}

namespace {

void TellSkipped(const QString& member, const QString& expected, const Value& value) {
    const QString page = ReadPlace::Page();
    const QString element = innermost && !innermost->Element().isEmpty() ? innermost->Element() : u"the page"_s;
    const QString where = page.isEmpty() ? QString() : Format("Page '{}': ", page.left(80));
    WarnAuthorOnce(Format("{}'{}' of {} must be {}; it is {}, and is skipped.", where, member, element, expected,
                          DescribeScriptValue(value)));
}

} // namespace

ValueList Read(const Value& value, const QString& member, Entries entries) {
    if (value.IsNullOrUndefined())
        return {};
    const JsObjectPtr list = AsJsObject(value);
    // The stand-in that GetOrEmpty gives for an absent member is no list of the author's.
    if (list && list.get() == CachedJsObject::Empty().get())
        return {};
    if (!list || !list->IsArray()) {
        TellSkipped(member, u"an array"_s, value);
        return {};
    }
    ValueList items = list->ToArray();
    if (entries == Entries::Any)
        return items;
    ValueList kept;
    kept.reserve(items.size());
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (IsPlainObject(items[index]))
            kept.append(std::move(items[index]));
        else
            TellSkipped(Format("{}[{}]", member, index), u"an object"_s, items[index]);
    }
    return kept;
}

ValueList Read(const IJsObject& owner, const char* member, Entries entries) {
    return Read(owner.GetProperty(member), QString::fromUtf8(member), entries);
}

} // namespace Korvid::ScriptLists
