/*
 * Turns options given by scripts into objects that typed text can be matched against, and back
 * into script values. The capitals of an option's texts are computed once, when it is built, so a
 * search converts only its own text and then does plain substring searches. ApplySearchString
 * stores how an option matched together with the search term, and ResetSearchString clears both.
 * The free functions at the end build, read and compare the value maps of typed text and options.
 */
#include "ui/edits/autocomplete/options/AutoCompleteEditOption.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/support/Format.h"
#include "scripting/objects/ScriptLists.h"

namespace Korvid {

namespace {

/// The text with each letter in its capital by the simple mapping of Unicode, whatever the language: one character for
/// one, so that no letter becomes two and none loses its accent. A text without small letters is shared, not copied.
QString InCapitals(const QString& text) {
    // Stays null until a character changes, which marks that nothing had to be copied. For "ABc"
    // the copy starts at index 2 with "AB", then takes "C".
    QString result;
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        char32_t code = text[at].unicode();
        // A surrogate without its partner is handled as a single character and passes through
        // unchanged.
        const bool pair = QChar::isHighSurrogate(code) && at + 1 < size && text[at + 1].isLowSurrogate();
        if (pair)
            code = QChar::surrogateToUcs4(text[at], text[at + 1]);
        const char32_t upper = QChar::toUpper(code);
        // At index 0 this copy is empty but not null, so the append below already runs for the
        // first character.
        if (upper != code && result.isNull())
            result = text.first(at);
        if (!result.isNull()) {
            if (QChar::requiresSurrogates(upper)) {
                result.append(QChar(QChar::highSurrogate(upper)));
                result.append(QChar(QChar::lowSurrogate(upper)));
            } else {
                result.append(QChar(char16_t(upper)));
            }
        }
        at += pair ? 1 : 0;
    }
    return result.isNull() ? text : result;
}

/// The capitals of the last search text, which a key hands to every option of a list in turn.
const QString& CapitalsOfSearch(const QString& text) {
    // Kept per thread, so no lock is needed. The returned reference holds the capitals only until
    // the same thread asks for another text.
    thread_local QString last;
    thread_local QString capitals;
    // Shared data proves equality without comparing characters, the quick way out when one string
    // is handed to many options.
    if (!last.isSharedWith(text) && last != text) {
        last = text;
        capitals = InCapitals(text);
    }
    return capitals;
}

} // namespace

// The capitals are read from the members, since the parameters are already moved from. This needs
// `capitals_` to be declared after the texts it reads.
AutoCompleteEditOption::AutoCompleteEditOption(QString id, QString value, QString caption, QString description,
                                               std::optional<QStringList> additionalSearchValues, bool isNativeOption)
    : id_(std::move(id)),
      value_(std::move(value)),
      caption_(std::move(caption)),
      description_(std::move(description)),
      additionalSearchValues_(std::move(additionalSearchValues)),
      isNativeOption_(isNativeOption),
      capitals_{
          .Caption = InCapitals(caption_), .Description = InCapitals(description_), .AdditionalSearchValues = [&] {
              QStringList values;
              for (const QString& value : additionalSearchValues_.value_or(QStringList()))
                  values.append(InCapitals(value));
              return values;
          }()} {}

std::shared_ptr<AutoCompleteEditOption> AutoCompleteEditOption::FromScript(const IJsObject& option) {
    QString id, caption, value, description;
    option.GetProperties("id", id, "caption", caption, "value", value, "description", description);
    const Korvid::Value additional = option.GetPropertyAsGiven("additionalSearchValues");
    // Only logged: the option is still built, with its id or the placeholder as caption.
    if (caption.isNull() && value.isNull())
        Log::LogError("Caption and Value can not be both null! Id of the option: {}", Excerpt(id));
    // No array at all hides the search values' lines, where an empty one shows them empty.
    std::optional<QStringList> searchValues;
    if (!additional.IsNullOrUndefined()) {
        const ScriptLists::ReadPlace place({}, ScriptLists::ReadPlace::Name(u"option", id));
        if (const auto entries =
                ScriptLists::ReadIfList(additional, u"additionalSearchValues"_s, ScriptLists::Entries::Texts)) {
            searchValues.emplace();
            for (const Korvid::Value& entry : *entries)
                searchValues->append(entry.AsString());
        }
    }
    // Picked before the moves below empty these strings. Only null falls through: value "A"
    // without a caption shows "A", while an empty caption stays empty.
    QString shown = !caption.isNull() ? caption : !value.isNull() ? value : !id.isNull() ? id : u"[-]"_s;
    return Make<AutoCompleteEditOption>(std::move(id), std::move(value), std::move(shown), std::move(description),
                                        std::move(searchValues), true);
}

// The caption is searched for the trimmed text, but a full match needs the untrimmed one: for
// "Berlin", "berlin" matches fully and "berlin " partially. Description and search values must
// contain the text with its blanks. A search of blanks alone trims to nothing, which every caption
// contains, so no option drops out.
Korvid::MatchType AutoCompleteEditOption::MatchOf(const QString& searchString, const QString& /*trimmed*/) const {
    const QString& search = CapitalsOfSearch(searchString);
    // No blank has a capital, and no letter's capital is a blank, so the trimmed text's capitals are these trimmed.
    const QStringView trimmedSearch = QStringView(search).trimmed();
    if (capitals_.Caption.contains(trimmedSearch))
        return capitals_.Caption == search ? MatchType::FullMatch : MatchType::PartialMatch;
    if (!description_.isNull() && capitals_.Description.contains(search))
        return MatchType::PartialMatch;
    for (const QString& entry : capitals_.AdditionalSearchValues)
        if (entry.contains(search))
            return MatchType::PartialMatch;
    return MatchType::NoMatch;
}

// The term is kept as typed, neither trimmed nor in capitals, and is cleared without a match so
// that no earlier one lingers.
void AutoCompleteEditOption::ApplySearchString(const QString& searchString, const QString& trimmed) {
    const Korvid::MatchType match = MatchOf(searchString, trimmed);
    SetMatchType(match);
    SetSearchTerm(match == MatchType::NoMatch ? u""_s : searchString);
}

void AutoCompleteEditOption::ResetSearchString() {
    SetSearchTerm(u""_s);
    SetMatchType(MatchType::NoMatch);
}

namespace {

Value TextOrNull(const QString& text) {
    return text.isNull() ? Value::Null() : Value(text);
}

} // namespace

// The caption given back is the one shown, so a fallback picked in FromScript appears here as the
// caption.
Korvid::Value AutoCompleteEditOption::ToScriptValue() const {
    Korvid::Value searchValues = Korvid::Value::Null();
    if (additionalSearchValues_)
        searchValues = Korvid::Value(*additionalSearchValues_);
    return ValueMap{{"id", TextOrNull(id_)},
                    {"caption", TextOrNull(caption_)},
                    {"value", TextOrNull(value_)},
                    {"description", TextOrNull(description_)},
                    {"additionalSearchValues", searchValues}};
}

QString AutoCompleteEditOption::ToString() const {
    // One call with all three texts replaces the markers in a single pass, so a "%2" inside an id
    // is left alone.
    return u"Korvid.Controls.Edits.AutoCompleteEdit.Options.AutoCompleteEditOption: ID=%1, CAPTION=%2, VALUE=%3"_s.arg(
        id_, caption_, value_);
}

// Carries no id, which makes SameOptionValue compare it by value alone.
Korvid::Value UserInputValue(const QString& value) {
    return ValueMap{{"value", TextOrNull(value)}};
}

// Null for anything that is not a map, and for a map whose value is missing or not a string.
QString OptionValueOf(const Korvid::Value& value) {
    if (!value.IsMap())
        return {};
    const Korvid::Value& inner = value.AsMap()["value"];
    return inner.IsString() ? inner.AsString() : QString();
}

// Not transitive: typed "A" equals both option 1 and option 2 with value "A", though these two
// differ by id. Additional search values take no part.
bool SameOptionValue(const Korvid::ValueMap& a, const Korvid::ValueMap& b) {
    const auto text = [](const Korvid::ValueMap& map, const char* key) {
        const Korvid::Value& entry = map[key];
        return entry.IsString() ? entry.AsString() : QString();
    };
    if (!SameText(text(a, "value"), text(b, "value")))
        return false;
    // Typed text, or a value that the options have not resolved yet, holds no more than its value.
    if (!a.Contains("id") || !b.Contains("id"))
        return true;
    return SameText(text(a, "id"), text(b, "id")) && SameText(text(a, "caption"), text(b, "caption")) &&
           SameText(text(a, "description"), text(b, "description"));
}

} // namespace Korvid
