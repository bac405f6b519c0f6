#pragma once

#include "foundation/values/Value.h"
#include "scripting/objects/IJsObject.h"
#include "ui/edits/utils/IDropdownMenuOption.h"

namespace Korvid {

/// How an option answers a search text. The values are bits: a full match has the bit of a partial one too.
enum class MatchType : quint8 { NoMatch = 0, PartialMatch = 1, FullMatch = 3 };

constexpr bool IsPartialMatch(MatchType type) {
    return (quint8(type) & quint8(MatchType::PartialMatch)) != 0;
}
constexpr bool IsFullMatch(MatchType type) {
    return (quint8(type) & quint8(MatchType::FullMatch)) == quint8(MatchType::FullMatch);
}

/// One option of an auto-complete edit, from the page script's list or made up by the edit for a value that the list
/// lacks. Its texts never change; a search marks it (MatchType, SearchTerm) and the edit selects it. Equal only to
/// itself. Belongs to the UI thread.
class AutoCompleteEditOption : public IDropdownMenuOption {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An option of an auto-complete edit.")
    /// The text that the views emphasise in the caption: the last search text that matched, else empty.
    STORED_PROPERTY(QString, SearchTerm, u""_s)
    STORED_VALUE(Korvid::MatchType, MatchType, MatchType::NoMatch)

public:
    AutoCompleteEditOption(QString id, QString value, QString caption, QString description,
                           std::optional<QStringList> additionalSearchValues, bool isNativeOption);

    /// An option of the script's list. One without caption takes its value, else its id, else "[-]"; one without
    /// both caption and value is logged as an error. Additional search values keep only their texts.
    static std::shared_ptr<AutoCompleteEditOption> FromScript(const IJsObject& option);

    QString Id() const override { return id_; }
    const QString& Value() const { return value_; }
    const QString& Description() const { return description_; }
    const std::optional<QStringList>& AdditionalSearchValues() const { return additionalSearchValues_; }
    /// False for an option that the edit made up.
    bool IsNativeOption() const { return isNativeOption_; }
    /// Whether the option can be listed. Read untracked, for the caption never changes, and lists of thousands are
    /// counted at every key.
    bool HasCaption() const { return !caption_.isEmpty(); }

    /// Marks the option for a search text, ignoring case: a full match when the caption is the text, a partial one
    /// when the caption holds the trimmed text, or the description or an additional search value holds the text. Texts
    /// are compared by the capital of each letter, in every language alike, so that a Turkish dotless i meets an i.
    void ApplySearchString(const QString& searchString) { ApplySearchString(searchString, searchString.trimmed()); }
    /// The same, for a caller that has trimmed the text once for a whole list.
    void ApplySearchString(const QString& searchString, const QString& trimmed);
    void ResetSearchString();

    /// What the page script gets for this option when it is selected: its id, caption, value, description and
    /// additional search values.
    Korvid::Value ToScriptValue() const;
    /// For log lines: the type's full name, id, caption and value.
    QString ToString() const;

protected:
    QString OptionCaption() const override { return caption_; }

private:
    Korvid::MatchType MatchOf(const QString& searchString, const QString& trimmed) const;

    /// What the search compares: each text with every letter in its capital, made once, as the texts never change.
    struct Capitals {
        QString Caption;
        QString Description;
        QStringList AdditionalSearchValues;
    };

    const QString id_;
    const QString value_;
    const QString caption_;
    const QString description_;
    const std::optional<QStringList> additionalSearchValues_;
    const bool isNativeOption_;
    const Capitals capitals_;
};

/// Texts compared as the script sees them: null equals only null.
inline bool SameText(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}

/// What the page script gets for a value that no option stands for, such as free text: an object with only `value`.
Korvid::Value UserInputValue(const QString& value);
/// The `value` of what an auto-complete edit holds, null when it holds none.
QString OptionValueOf(const Korvid::Value& value);
/// Whether two objects that an auto-complete edit holds are the same value: a value alone is the same as another or
/// an option with its `value`; two options are the same when their id, value, caption and description are, whatever
/// their additional search values.
bool SameOptionValue(const Korvid::ValueMap& a, const Korvid::ValueMap& b);

} // namespace Korvid
