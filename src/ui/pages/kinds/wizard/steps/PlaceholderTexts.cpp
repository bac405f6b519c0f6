#include "ui/pages/kinds/wizard/steps/PlaceholderTexts.h"

#include "framework/errors/Exception.h"
#include "scripting/objects/IJsObject.h"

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

void PlaceholderTexts::Read(const IJsObject& props, bool withWhatsNext) {
    Icon.Set(props.GetOr<QString>("icon", QString()));
    const JsObjectPtr subtitles = AsJsObject(props.GetProperty("subTitle"));
    const ValueList entries = subtitles && subtitles->IsArray() ? subtitles->ToArray() : ValueList();
    if (entries.isEmpty() || TextOrEmpty(entries[0]).isEmpty())
        throw ArgumentException(u"subTitle: First Argument can not be null or empty"_s);
    Subtitle1.Set(entries[0].AsString());
    Subtitle2.Set(entries.size() > 1 ? TextOrEmpty(entries[1]) : QString());
    if (withWhatsNext)
        WhatsNextText.Set(props.GetOr<QString>("nextText", QString()));
}

} // namespace Korvid
