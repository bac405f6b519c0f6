#include "ReferenceDocument.h"
#include "scripting/objects/CachedJsObject.h"
#include "support/core/Await.h"
#include "support/core/TestPaths.h"
#include "support/time/ManualClock.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/pages/frame/IBasePageModel.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/pages/kinds/PageKindsTest.h"

#include <QRegularExpression>
#include <QSet>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// An element's props that note each member that the code asks for, whichever reader it goes through: every typed
/// read, list read and check for a member ends in one of these three. The answers are those of a real snapshot; a
/// recorder of a page structure hands out the objects of its members through `hand`, which may record them as well.
class ReadRecorder final : public IJsObject {
public:
    /// What a member's value is handed out as: `member` is "[]" for an entry of an array.
    using Hand = std::function<Value(const QString& member, Value value)>;

    explicit ReadRecorder(JsObjectPtr given, Hand hand = {})
        : IJsObject(nullptr, given->Type()), given_(std::move(given)), hand_(std::move(hand)) {}

    Value GetProperty(QAnyStringView name) const override {
        Note(name);
        return Handed(name.toString(), given_->GetProperty(name));
    }
    Value GetPropertyAsWritten(QAnyStringView name) const override {
        Note(name);
        return Handed(name.toString(), given_->GetPropertyAsWritten(name));
    }
    bool HasMember(QAnyStringView name) const override {
        Note(name);
        return given_->HasMember(name);
    }
    ValueList ToArray(const CancellationToken& token) const override {
        ValueList entries = given_->ToArray(token);
        for (Value& entry : entries)
            entry = Handed(u"[]"_s, std::move(entry));
        return entries;
    }
    /// A reader that takes the whole object reads what the script gave, whatever that was: noted as "*".
    ValueMap ToDictionary() const override {
        read_.insert(u"*"_s);
        return given_->ToDictionary();
    }
    QString ToJson() const override {
        read_.insert(u"*"_s);
        return given_->ToJson();
    }
    JsObjectPtr GetAsCachedObject() const override { return Self(); }
    const OpaqueJSValue* Unwrap() const override { return given_->Unwrap(); }

    const QSet<QString>& Read() const { return read_; }

private:
    bool IsSnapshot() const override { return true; }
    void Note(QAnyStringView name) const { read_.insert(name.toString()); }
    Value Handed(const QString& member, Value value) const { return hand_ ? hand_(member, std::move(value)) : value; }

    const JsObjectPtr given_;
    const Hand hand_;
    mutable QSet<QString> read_;
};

const QRegularExpression& Quoted() {
    static const QRegularExpression quoted(u"`([^`]*)`"_s);
    return quoted;
}

QStringList Cells(const QString& line) {
    QStringList cells = line.split(u'|');
    cells = cells.mid(1, cells.size() - 2);
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

/// A props table as the reference writes it: "| `name`, `other` | type | default | meaning |", where a first cell
/// "all" or "the others" takes the rows of the keyword that its meaning names ("as on `overviewElement`").
struct PropsTable {
    QMap<QString, QString> Types; // by prop
    QStringList TakenFrom;        // keywords whose rows count as well

    static PropsTable Of(const QStringList& lines) {
        PropsTable table;
        for (const QString& line : lines) {
            if (!line.startsWith(u"| "_s) || line.startsWith(u"| Prop |"_s) || line.startsWith(u"|---"_s))
                continue;
            const QStringList cells = Cells(line);
            if (cells.size() != 4)
                continue;
            if (cells[0] == u"all"_s || cells[0] == u"the others"_s) {
                for (const auto& match : Quoted().globalMatch(cells[3]))
                    table.TakenFrom.append(match.captured(1));
                continue;
            }
            for (const auto& match : Quoted().globalMatch(cells[0]))
                table.Types[match.captured(1)] = cells[1];
        }
        // "It takes the props of `textEdit`", "as `autoCompleteTextEdit`, but": a keyword before its table that
        // says it has another's props.
        static const QRegularExpression takes(u"(?:takes the props of|^As) `([A-Za-z0-9]+)`"_s);
        for (const QString& line : lines) {
            if (line.startsWith(u'|'))
                break;
            if (const auto match = takes.match(line); match.hasMatch())
                table.TakenFrom.append(match.captured(1));
        }
        return table;
    }
};

/// The names that a sentence of the text says the keyword does not read, as "The common `caption` is not read." or
/// "`valueCommitted` and `readOnly` have no effect", or "It reads neither `validateInput` nor ...".
QSet<QString> SaidNotRead(const QStringList& lines) {
    QSet<QString> names;
    const QString text = lines.join(u' ');
    for (const QString& sentence : text.split(QRegularExpression(u"[.;] "_s))) {
        if (!sentence.contains(u"not read"_s) && !sentence.contains(u"no effect"_s) &&
            !sentence.contains(u"reads neither"_s))
            continue;
        for (const auto& match : Quoted().globalMatch(sentence))
            names.insert(match.captured(1));
    }
    return names;
}

/// A value of the kind that a row's type names, so that the code reads on past it.
QString ValueOfType(const QString& type) {
    static const QList<std::pair<QString, QString>> ByType = {
        {u"function"_s, u"() => undefined"_s},
        {u"boolean"_s, u"false"_s},
        {u"number"_s, u"1"_s},
        {u"Date"_s, u"new Date(0)"_s},
        {u"array"_s, u"[{}]"_s},
        {u"object"_s, u"{}"_s},
        {u"text"_s, u"'x'"_s},
        {u"string"_s, u"'x'"_s},
    };
    for (const auto& [name, value] : ByType) {
        if (type.startsWith(name))
            return value;
    }
    return u"null"_s;
}

QStringList Sorted(const QSet<QString>& names) {
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

/// The reference's props of every element and edit against the members that its model asks of its props.
class KeywordProps : public PageKindsTest {
protected:
    /// What the keyword's model asks of props that are empty, of props that give every documented prop a value of its
    /// kind, and of those without each one of them in turn: a refusal of the value that stands in ends a reading, so
    /// each reading notes what it reached, and the one without that value reads on past it.
    QSet<QString> ReadBy(const QString& keyword, const QMap<QString, QString>& documented) {
        QStringList members;
        for (const auto& [name, type] : documented.asKeyValueRange())
            members.append(name + u": "_s + ValueOfType(type));
        QStringList readings{u"{}"_s, u"{ "_s + members.join(u", "_s) + u" }"_s};
        for (qsizetype left = 0; left < members.size(); ++left)
            readings.append(u"{ "_s + (members.mid(0, left) + members.mid(left + 1)).join(u", "_s) + u" }"_s);
        QSet<QString> read;
        for (const QString& props : readings) {
            const auto probe = std::make_shared<ReadRecorder>(data.Js.Snapshot(props));
            const std::shared_ptr<ElementModelBase> model = (*ElementRegistry::ModelFor(keyword))();
            try {
                model->Update(*probe, *data.Js.Snapshot(u"[]"_s));
                AwaitCompletion(model->UpdateAsync(probe));
            } catch (const std::exception&) {
                // What was read up to the refusal counts.
            }
            read += probe->Read();
        }
        read.remove(u"id"_s); // read beside the props too, and documented with the page's parts
        return read;
    }

    const ReferenceDocument reference_{{SourcePath(u"docs/script-pages.md"_s)}};
    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2026-03-02T07:00:00Z", "Europe/Berlin")};
};

TEST_F(KeywordProps, DocumentEveryPropThatAnElementOrEditReadsAndReadEveryPropTheyDocument) {
    const QMap<QString, QStringList> keywords = reference_.Keywords({u"Elements"_s, u"Edits"_s});
    const QStringList commonToEdits = reference_.Introduction(u"Edits"_s);
    const PropsTable common = PropsTable::Of(commonToEdits);
    ASSERT_GE(common.Types.size(), 5);
    for (const QString& keyword : ElementRegistry::Keywords()) {
        if (!keywords.contains(keyword))
            continue; // the other test names it
        const QStringList& lines = keywords[keyword];
        const bool isEdit = reference_.Keywords({u"Edits"_s}).contains(keyword);
        // What the keyword's section says it takes: its rows, those of the keywords whose props it takes, and for an
        // edit the common ones, unless it says that it reads only its own.
        const PropsTable own = PropsTable::Of(lines);
        QMap<QString, QString> documented = own.Types;
        // Taken over as the other keyword has them, also what that one takes from a third.
        for (QStringList others = own.TakenFrom; !others.isEmpty();) {
            const PropsTable taken = PropsTable::Of(keywords.value(others.takeFirst()));
            for (const auto& [name, type] : taken.Types.asKeyValueRange()) {
                if (!documented.contains(name))
                    documented.insert(name, type);
            }
            others += taken.TakenFrom;
        }
        const bool onlyItsOwn = lines.join(u' ').contains(u"reads only the props below"_s);
        if (isEdit && !onlyItsOwn) {
            for (const auto& [name, type] : common.Types.asKeyValueRange()) {
                if (!documented.contains(name))
                    documented.insert(name, type);
            }
        }
        const QSet<QString> notRead = SaidNotRead(lines);
        for (const QString& name : notRead)
            documented.remove(name);
        documented.remove(u"id"_s);

        const QSet<QString> read = ReadBy(keyword, documented);
        QSet<QString> undocumented;
        for (const QString& name : read) {
            if (name != u"*"_s && !documented.contains(name) && !notRead.contains(name))
                undocumented.insert(name);
        }
        QSet<QString> unread;
        if (!read.contains(u"*"_s)) {
            for (const QString& name : documented.keys()) {
                if (!read.contains(name))
                    unread.insert(name);
            }
        }
        EXPECT_TRUE(undocumented.isEmpty()) << keyword.toStdString() << " reads props that its table lacks: ["
                                            << Sorted(undocumented).join(u", "_s).toStdString() << "]";
        EXPECT_TRUE(unread.isEmpty()) << keyword.toStdString() << " documents props that it never reads: ["
                                      << Sorted(unread).join(u", "_s).toStdString() << "]";
    }
}

/// The recorders of one page structure, by place: "page" for the page's props, "header" and "footer" for those of
/// its header and footer, "tab" and "section" for theirs. Each member on the way from the structure to one of them
/// hands out a recorder itself; the rest, as an element's props, goes out as the script gave it.
class StructureRecording {
public:
    JsObjectPtr Record(const JsObjectPtr& structure) { return Recorder(u"structure"_s, structure); }

    QSet<QString> ReadAt(const QString& place) const {
        QSet<QString> read;
        for (const auto& [at, recorder] : recorders_) {
            if (at == place)
                read += recorder->Read();
        }
        return read;
    }

private:
    JsObjectPtr Recorder(const QString& place, const JsObjectPtr& given) {
        auto recorder = std::make_shared<ReadRecorder>(
            given, [this, place](const QString& member, Value value) { return Hand(place, member, std::move(value)); });
        recorders_.append({place, recorder});
        return recorder;
    }

    Value Hand(const QString& place, const QString& member, Value value) {
        const JsObjectPtr object = AsJsObject(value);
        if (!object || object->IsFunction())
            return value;
        const QString next = PlaceOf(place, member, *object);
        return next.isEmpty() ? value : Value(Recorder(next, object));
    }

    static QString PlaceOf(const QString& place, const QString& member, const IJsObject& object) {
        if (place == u"children"_s && member == u"[]"_s) {
            const QString type = object.GetProperty("type").StringOr();
            return type == u"tab"_s || type == u"section"_s ? type + u" entry"_s : QString();
        }
        static const QMap<std::pair<QString, QString>, QString> Ways = {
            {{u"structure"_s, u"props"_s}, u"page"_s},        {{u"structure"_s, u"children"_s}, u"children"_s},
            {{u"page"_s, u"header"_s}, u"header"_s},          {{u"page"_s, u"footer"_s}, u"footer"_s},
            {{u"tab entry"_s, u"props"_s}, u"tab"_s},         {{u"tab entry"_s, u"children"_s}, u"children"_s},
            {{u"section entry"_s, u"props"_s}, u"section"_s},
        };
        return Ways.value({place, member});
    }

    QList<std::pair<QString, std::shared_ptr<ReadRecorder>>> recorders_;
};

/// The names in backticks of a list of props written as text, as "`id` (text, ...), `caption` (text)", outside the
/// brackets that tell about each, and without the arguments of a function: "`onCloseWithPendingData(affected)`".
QStringList NamesOf(const QString& text) {
    QString outside;
    int depth = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'`')
            quoted = !quoted;
        else if (!quoted && c == u'(')
            ++depth;
        else if (!quoted && c == u')')
            --depth;
        else if (depth > 0)
            continue;
        outside.append(c);
    }
    static const QRegularExpression Name(u"^([A-Za-z][A-Za-z0-9]*)(\\(.*\\))?$"_s);
    QStringList names;
    for (const auto& match : Quoted().globalMatch(outside)) {
        if (const auto name = Name.match(match.captured(1)); name.hasMatch())
            names.append(name.captured(1));
    }
    return names;
}

/// The rows "| `"simple"` | `title`, `colorStyle` |" of the table that follows the line `heading`, by their first cell.
QMap<QString, QStringList> KindsTable(const QStringList& lines, const QString& heading) {
    QMap<QString, QStringList> kinds;
    const qsizetype start = lines.indexOf(heading);
    for (qsizetype at = start + 1; start >= 0 && at < lines.size(); ++at) {
        const QString& line = lines[at];
        if (!line.startsWith(u'|')) {
            if (!kinds.isEmpty())
                break;
            continue;
        }
        const QStringList cells = Cells(line);
        if (cells.size() < 2 || cells[0].startsWith(u"---"_s) || !cells[0].startsWith(u'`'))
            continue;
        kinds.insert(QString(cells[0]).remove(u'`').remove(u'"'), NamesOf(cells[1]));
    }
    return kinds;
}

/// The props of the page structure (a page kind's, its header's and footer's, a tab's and a section's) against the
/// members that the page's model asks of them.
class PageStructureProps : public KeywordProps {
protected:
    /// A value of the prop that lets the page read on past it, where one of its type alone would be refused.
    static QString ValueOf(const QString& place, const QString& name, const QString& type) {
        static const QString Run = u"actionAsync: () => undefined"_s;
        static const QMap<QString, QString> ByName = {
            {u"header"_s, u"{ type: 'simple', title: 'x' }"_s},
            {u"footer"_s, u"{ type: 'simpleFooter', primaryAction: { caption: 'x', "_s + Run + u" } }"_s},
            {u"action"_s, u"{ type: 'action', id: 'a', caption: 'x', "_s + Run + u" }"_s},
            {u"primaryAction"_s, u"{ caption: 'x', "_s + Run + u" }"_s},
            {u"secondaryAction"_s, u"{ caption: 'x', "_s + Run + u" }"_s},
            {u"rightOuterAction"_s, u"{ caption: 'x', "_s + Run + u" }"_s},
            {u"menu"_s, u"{ caption: 'x', items: [] }"_s},
            {u"leftOuterAction"_s, u"{ caption: 'x', items: [] }"_s},
            {u"items"_s, u"{ type: 'detailedMenu', id: 'f', options: [] }"_s},
            {u"currentItem"_s, u"{ id: 'o' }"_s},
            {u"actions"_s, u"{ title: 'x', actions: [] }"_s},
            {u"infoBar"_s, u"{ type: 'list', list: [] }"_s},
            {u"titles"_s, u"['x']"_s},
            {u"filters"_s, u"[{ type: 'simpleFilter', id: 'f', options: [{ id: 'o', caption: 'x' }] }]"_s},
            {u"currentFilter"_s, u"{ value: 'o' }"_s},
            {u"childLayouts"_s, u"{}"_s},
            {u"mode"_s, u"'edit'"_s},
            {u"pageLayout"_s, u"'boxed'"_s},
            {u"elementStyle"_s, u"'wrapped'"_s},
            {u"titleStyle"_s, u"'small'"_s},
            {u"colorStyle"_s, u"'primary'"_s},
            {u"icon"_s, u"'stock-Agenda'"_s},
            {u"getSteps"_s, u"() => []"_s},
        };
        if (place == u"section"_s && name == u"footer"_s)
            return u"{ caption: 'x', "_s + Run + u" }"_s;
        if (ByName.contains(name))
            return ByName[name];
        return type.isEmpty() ? u"'x'"_s : ValueOfType(type);
    }

    /// What the page asks of `place` over the structures that `structure` makes of its props: none, every documented
    /// one, and each of them left out in turn, as for an element.
    QSet<QString> ReadAt(const QString& place, const QMap<QString, QString>& documented,
                         const std::function<QString(const QString& props)>& structure) {
        QStringList members;
        for (const auto& [name, type] : documented.asKeyValueRange())
            members.append(name + u": "_s + ValueOf(place, name, type));
        QStringList readings{u"{}"_s, u"{ "_s + members.join(u", "_s) + u" }"_s};
        for (qsizetype left = 0; left < members.size(); ++left)
            readings.append(u"{ "_s + (members.mid(0, left) + members.mid(left + 1)).join(u", "_s) + u" }"_s);
        QSet<QString> read;
        for (const QString& props : readings) {
            StructureRecording recording;
            const JsObjectPtr given = recording.Record(data.Js.Snapshot(structure(props)));
            try {
                const QString type = given->GetProperty("type").StringOr();
                const std::shared_ptr<IBasePageModel> page =
                    PageKindRegistry::KindFor(type)->Create(given, PageUri({}));
                AwaitCompletion(page->UpdateAsync(given, Task<>()));
            } catch (const std::exception&) {
                // What was read up to the refusal counts.
            }
            read += recording.ReadAt(place);
        }
        return read;
    }

    /// Names, for `what`, each prop read and not documented and each documented and never read.
    static void ExpectAlike(const QString& what, QSet<QString> read, const QMap<QString, QString>& documented) {
        QSet<QString> undocumented;
        for (const QString& name : read) {
            if (name != u"*"_s && !documented.contains(name))
                undocumented.insert(name);
        }
        QSet<QString> unread;
        if (!read.contains(u"*"_s)) {
            for (const QString& name : documented.keys()) {
                if (!read.contains(name))
                    unread.insert(name);
            }
        }
        EXPECT_TRUE(undocumented.isEmpty()) << what.toStdString() << " reads props that its table lacks: ["
                                            << Sorted(undocumented).join(u", "_s).toStdString() << "]";
        EXPECT_TRUE(unread.isEmpty()) << what.toStdString() << " documents props that it never reads: ["
                                      << Sorted(unread).join(u", "_s).toStdString() << "]";
    }

    static QMap<QString, QString> Untyped(const QStringList& names) {
        QMap<QString, QString> props;
        for (const QString& name : names)
            props.insert(name, QString());
        return props;
    }
};

TEST_F(PageStructureProps, DocumentEveryPropThatAPageKindItsHeaderFooterTabsAndSectionsReadAndReadEveryOneDocumented) {
    const QMap<QString, QStringList> kinds = reference_.Keywords({u"Page kinds"_s});
    const QStringList common = NamesOf(reference_.Introduction(u"Page kinds"_s).join(u' '));
    ASSERT_GE(common.size(), 4);
    for (const QString& kind : PageKindRegistry::PageTypes()) {
        if (!kinds.contains(kind))
            continue; // the reference test names it
        QMap<QString, QString> documented = PropsTable::Of(kinds[kind]).Types;
        for (const QString& name : common)
            documented.insert(name, QString());
        const QSet<QString> notRead = SaidNotRead(kinds[kind]);
        for (const QString& name : notRead)
            documented.remove(name);
        QSet<QString> read = ReadAt(u"page"_s, documented, [&](const QString& props) {
            return u"{ type: '"_s + kind + u"', props: "_s + props + u", children: [] }"_s;
        });
        read -= notRead;
        ExpectAlike(kind, read, documented);
    }

    const QStringList details = kinds.value(u"detailsPage"_s);
    const QMap<QString, QStringList> headers = KindsTable(details, u"A **header** is one of:"_s);
    const QMap<QString, QStringList> footers = KindsTable(details, u"A **footer** is one of:"_s);
    ASSERT_GE(headers.size(), 2);
    ASSERT_GE(footers.size(), 4);
    for (const auto& [type, names] : headers.asKeyValueRange()) {
        QSet<QString> read = ReadAt(u"header"_s, Untyped(names), [&](const QString& props) {
            return u"{ type: 'detailsPage', props: { header: Object.assign({ type: '"_s + type + u"' }, "_s + props +
                   u") } }"_s;
        });
        read.remove(u"type"_s);
        ExpectAlike(u"The header \""_s + type + u'"', read, Untyped(names));
    }
    for (const auto& [type, names] : footers.asKeyValueRange()) {
        QSet<QString> read = ReadAt(u"footer"_s, Untyped(names), [&](const QString& props) {
            return u"{ type: 'detailsPage', props: { header: { type: 'simple', title: 'x' }, footer: "_s +
                   u"Object.assign({ type: '"_s + type + u"' }, "_s + props + u") } }"_s;
        });
        read.remove(u"type"_s);
        ExpectAlike(u"The footer \""_s + type + u'"', read, Untyped(names));
    }

    const QMap<QString, QStringList> children =
        KindsTable(reference_.Part(u"Children: tabs, sections and elements"_s), u"| Child | Props | Children |"_s);
    ASSERT_EQ(children.keys(), QStringList({u"section"_s, u"tab"_s}));
    for (const auto& [child, names] : children.asKeyValueRange()) {
        ExpectAlike(u"A "_s + child,
                    ReadAt(child, Untyped(names),
                           [&](const QString& props) {
                               return u"{ type: 'detailsPage', props: { header: { type: 'simple', title: 'x' } }, "_s +
                                      u"children: [{ type: '"_s + child + u"', props: "_s + props +
                                      u", children: [] }] }"_s;
                           }),
                    Untyped(names));
    }
}

} // namespace
} // namespace Korvid
