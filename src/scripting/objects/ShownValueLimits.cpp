#include "scripting/objects/ShownValueLimits.h"

#include "framework/support/Format.h"
#include "scripting/objects/AuthorWarnings.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid::ShownValueLimits {

namespace {

QString Head(const QString& text, qsizetype length = MaxTextLength) {
    // A surrogate pair stays whole or goes.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

void Tell(const QString& message) {
    WarnAuthorOnce(message);
}

/// Cuts what one structure holds, walking its snapshots depth first. The snapshot depth is bounded where it is taken.
class Cutter {
public:
    explicit Cutter(QString page) : page_(std::move(page)) {}

    /// Nothing when the value stays as it is.
    std::optional<Value> Visit(const Value& value) {
        if (value.IsString())
            return VisitText(value.AsString());
        const auto snapshot = value.IsHandle() ? value.AsHandle<CachedJsObject>() : nullptr;
        if (!snapshot)
            return std::nullopt;
        std::optional<Value> content =
            snapshot->IsArray() ? VisitList(snapshot->Content().AsList()) : VisitMap(snapshot->Content().AsMap());
        if (!content)
            return std::nullopt;
        return snapshot->WithContent(std::move(*content));
    }

private:
    struct Step {
        QString Name;
        qsizetype Index = -1;
    };

    struct Owner {
        QString Keyword;
        QString Id;
        qsizetype PathStart = 0;
    };

    std::optional<Value> VisitText(const QString& text) {
        if (text.size() <= textLimit_)
            return std::nullopt;
        Tell(Format("{} characters; the first {} are shown.", text.size(), textLimit_));
        return Head(text, textLimit_);
    }

    std::optional<Value> VisitList(const ValueList& items) {
        // A tab's or a section's elements: the page's lists make their cards as they scroll. Tabs are all made.
        const bool elements = !path_.isEmpty() && path_.back().Name == u"children" && !IsTab(items.value(0));
        qsizetype count = items.size();
        if (!elements && count > MaxEntries) {
            Tell(Format("{} entries; the first {} are shown.", count, MaxEntries));
            count = MaxEntries;
        }
        std::optional<ValueList> changed;
        if (count < items.size())
            changed = items.first(count);
        path_.append(Step{});
        for (qsizetype index = 0; index < count; ++index) {
            path_.back().Index = index;
            if (std::optional<Value> item = Visit(items[index])) {
                if (!changed)
                    changed = items.first(count);
                (*changed)[index] = std::move(*item);
            }
        }
        path_.removeLast();
        return changed ? std::optional<Value>(std::move(*changed)) : std::nullopt;
    }

    std::optional<Value> VisitMap(const ValueMap& members) {
        const Owner outer = owner_;
        const Value& type = members["type"];
        const bool element = type.IsString() && members["props"].IsHandle();
        if (element) {
            const Value& id = members["id"];
            owner_ = {type.AsString(),
                      id.IsString() ? id.AsString() : AsJsObject(members["props"])->GetProperty("id").StringOr(),
                      path_.size()};
        }
        std::optional<ValueMap> changed;
        for (const auto& [name, member] : members) {
            if (KeptWhole(name))
                continue;
            // The path of a member names it from the element's props on, as a package author writes it.
            const bool step = !(element && name == u"props");
            const qsizetype outerLimit = textLimit_;
            if (IsLongText(name))
                textLimit_ = MaxLongTextLength;
            if (step)
                path_.append(Step{name});
            std::optional<Value> visited = Visit(member);
            if (step)
                path_.removeLast();
            textLimit_ = outerLimit;
            if (visited) {
                if (!changed)
                    changed = members;
                changed->Set(name, std::move(*visited));
            }
        }
        owner_ = outer;
        return changed ? std::optional<Value>(std::move(*changed)) : std::nullopt;
    }

    static bool IsTab(const Value& child) {
        const JsObjectPtr object = AsJsObject(child);
        return object && object->GetProperty("type") == Value(u"tab"_s);
    }

    /// The text of a description element, whose label lays out only the part that comes into sight.
    bool IsLongText(const QString& name) const {
        return name == u"description" && owner_.Keyword == u"descriptionElement" && path_.size() == owner_.PathStart;
    }

    /// What goes back to the data: an id, and an edit's value with its options' values.
    bool KeptWhole(const QString& name) const {
        if (name == u"id")
            return true;
        return (name == u"value" || name == u"values") && owner_.Keyword.contains(u"Edit");
    }

    QString Place() const {
        QString place;
        for (qsizetype index = owner_.PathStart; index < path_.size(); ++index) {
            const Step& step = path_[index];
            if (step.Index >= 0)
                place += Format("[{}]", step.Index);
            else
                place += (place.isEmpty() ? QString() : u"."_s) + step.Name;
        }
        return place;
    }

    void Tell(const QString& what) {
        QString owner = owner_.Keyword.isEmpty() ? u"the page"_s : u"the "_s + owner_.Keyword;
        if (!owner_.Id.isEmpty())
            owner += Format(" '{}'", owner_.Id.left(80));
        ShownValueLimits::Tell(Format("Page '{}': '{}' of {} has {}", page_, Place(), owner, what));
    }

    const QString page_;
    QList<Step> path_;
    Owner owner_;
    qsizetype textLimit_ = MaxTextLength;
};

} // namespace

QString CutText(QString text, const QString& what) {
    if (text.size() <= MaxTextLength)
        return text;
    Tell(Format("{} has {} characters; the first {} are shown.", what, text.size(), MaxTextLength));
    return Head(text);
}

void TellCutList(qsizetype count, const QString& what) {
    Tell(Format("{} has {} entries; the first {} are shown.", what, count, MaxEntries));
}

JsObjectPtr Apply(const JsObjectPtr& structure, const QString& page) {
    if (!structure)
        return structure;
    // The page's own id names it best, once its first run has given one.
    const QString id = structure->GetOrEmpty("props")->GetProperty("id").StringOr();
    std::optional<Value> cut = Cutter(id.isEmpty() ? page : id).Visit(Value(structure));
    return cut ? AsJsObject(*cut) : structure;
}

} // namespace Korvid::ShownValueLimits
