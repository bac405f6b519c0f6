#include "ReferenceDocument.h"
#include "scripting/objects/CachedJsObject.h"
#include "support/core/Await.h"
#include "support/core/TestPaths.h"
#include "support/time/ManualClock.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/pages/kinds/PageKindsTest.h"

#include <QRegularExpression>
#include <QSet>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// An element's props that note each member that the code asks for, whichever reader it goes through: every typed
/// read, list read and check for a member ends in one of these three. The answers are those of a real snapshot.
class ReadRecorder final : public IJsObject {
public:
    explicit ReadRecorder(JsSnapshot given) : IJsObject(nullptr, JsObjectType::Object), given_(std::move(given)) {}

    Value GetProperty(QAnyStringView name) const override {
        Note(name);
        return given_->GetProperty(name);
    }
    Value GetPropertyAsWritten(QAnyStringView name) const override {
        Note(name);
        return given_->GetPropertyAsWritten(name);
    }
    bool HasMember(QAnyStringView name) const override {
        Note(name);
        return given_->HasMember(name);
    }
    ValueList ToArray(const CancellationToken& token) const override { return given_->ToArray(token); }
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

    const JsSnapshot given_;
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

} // namespace
} // namespace Korvid
