#include "ui/pages/kinds/wizard/steps/PlaceholderTexts.h"

#include "framework/errors/Exception.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"

namespace Korvid {

namespace {

QString TextOrEmpty(const Value& entry) {
    return entry.IsString() ? entry.AsString() : u""_s;
}

} // namespace

PlaceholderTexts::PlaceholderTexts(Quillmark::ObservableObject* owner)
    : Icon({owner, "Icon"}),
      Subtitle1({owner, "Subtitle1"}),
      Subtitle2({owner, "Subtitle2"}),
      WhatsNextText({owner, "WhatsNextText"}) {}

PlaceholderTexts::Values PlaceholderTexts::Read(const IJsObject& props, bool withWhatsNext) {
    Values values{.Icon = props.GetOr<QString>("icon", QString())};
    const ValueList entries = ScriptLists::Read(props, "subTitle");
    // A missing or empty list fails as a missing first line does, naming `subTitle`: the bare index error, or the
    // missing-argument error for a parameter "source" that the package never wrote, would not tell its author which
    // prop is wrong.
    if (entries.isEmpty() || TextOrEmpty(entries[0]).isEmpty())
        throw ArgumentException(u"subTitle: First Argument can not be null or empty"_s);
    // The lines keep their places: a second line of the wrong kind is left empty, not moved up.
    if (entries.size() > 1 && !entries[1].IsNullOrUndefined() && !entries[1].IsString())
        ScriptLists::TellSkipped(u"subTitle[1]"_s, u"a text"_s, entries[1]);
    values.Subtitle1 = entries[0].AsString();
    values.Subtitle2 = entries.size() > 1 ? TextOrEmpty(entries[1]) : QString();
    if (withWhatsNext)
        values.WhatsNextText = props.GetOr<QString>("nextText", QString());
    return values;
}

void PlaceholderTexts::Show(const Values& values) {
    Icon.Set(values.Icon);
    Subtitle1.Set(values.Subtitle1);
    Subtitle2.Set(values.Subtitle2);
    WhatsNextText.Set(values.WhatsNextText);
}

} // namespace Korvid
