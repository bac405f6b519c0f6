#pragma once

#include "scripting/objects/IJsObject.h"

#include <optional>

namespace Korvid::ScriptLists {

/// What each entry of a list must be; an entry of another kind is skipped.
enum class Entries {
    /// Anything: the reader that takes the entries refuses what it cannot use.
    Any,
    /// An object that is neither an array nor a function.
    Objects,
    /// A text.
    Texts,
};

/// The page and the element whose lists this thread reads for as long as it lives, to name them in the log. Places
/// nest: the innermost takes the page of the one around it when it names none, and adds its element to that one's.
/// Only for reading that never awaits, since a place belongs to its thread.
class ReadPlace {
public:
    /// `element` as "the overviewElement 'visit'"; empty for the page itself.
    ReadPlace(QString page, QString element);
    /// The whole place that Page() and InnermostElement() gave earlier, for a read after an await: it takes nothing
    /// of the place around it, which is still that same place when the await ended at once.
    static ReadPlace Again(QString page, QString element);
    ~ReadPlace();
    ReadPlace(const ReadPlace&) = delete;
    ReadPlace& operator=(const ReadPlace&) = delete;

    /// The page of the innermost place, or empty outside every place.
    static QString Page();
    /// The element of the innermost place, or empty outside every place, for a model that reads a list later, after
    /// an await, and names its place again then.
    static QString InnermostElement();
    const QString& Element() const { return element_; }

    /// "the <what> '<id>'" for the element, row or step that a place reads, with the first 80 characters of a
    /// script's id, never half a character of it: `Name(u"tile", id)`.
    static QString Name(QStringView what, const QString& id);

private:
    struct Whole {};
    ReadPlace(QString page, QString element, Whole);

    QString page_;
    QString element_;
    const ReadPlace* outer_;
};

/// Whether `value` is an array: a script's, or a list that native code made.
bool IsList(const Value& value);

/// The entries of `value`, the list member `member` of a page or an element, as a script author wrote it (such as
/// "menuItems"). A missing value is an empty list. A value that is no array is one too, and an entry of another kind
/// than `entries` is skipped; each is logged once at Warn with the page, the element, the member and the index.
ValueList Read(const Value& value, const QString& member, Entries entries = Entries::Any);

/// The same for the member `member` of `owner`.
ValueList Read(const IJsObject& owner, const char* member, Entries entries = Entries::Any);

/// As Read, for a member whose absence means something else than an empty list: none for a value that is missing
/// or, logged as Read logs it, no array.
std::optional<ValueList> ReadIfList(const Value& value, const QString& member, Entries entries = Entries::Any);

/// Logs once at Warn, as Read does, that `member` of the innermost place, such as "subTitle[1]", must be `expected`
/// and is skipped: for the entry of a list whose kind depends on its place in it, or on more than its kind.
void TellSkipped(const QString& member, const QString& expected, const Value& value);

/// "Page 'orders': 'readOnly' of the textEdit 'note'": the member `member` of the innermost place, to begin a line of
/// the log that says what became of it.
QString MemberInWords(const QString& member);

/// The text `value` of the member `member`, such as an id, where a page takes one that is missing for none and goes
/// on: none too for a value of another kind, which is logged once at Warn with the place, worded as a typed read
/// words the mismatch, so that the author learns why the thing has no id.
QString ReadTextOrNone(const Value& value, const QString& member);

/// The same for the member `member` of `owner`.
QString ReadTextOrNone(const IJsObject& owner, const char* member);

} // namespace Korvid::ScriptLists
