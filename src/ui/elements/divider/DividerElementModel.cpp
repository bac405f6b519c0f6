/*
 * Reads a divider's kind, caption, highlight and button from the script's props. Update settles
 * the kind before it changes anything, then hands `middle` and `left` to a helper each and does
 * the button last. A caption of the wrong form throws midway, so the highlight and the button then
 * keep their earlier state.
 */
#include "ui/elements/divider/DividerElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

constexpr std::pair<QLatin1StringView, DividerType> TypeNames[] = {
    {QLatin1StringView("marker"), DividerType::Marker},
    {QLatin1StringView("markerSuggestion"), DividerType::MarkerSuggestion},
    {QLatin1StringView("error"), DividerType::Error},
    {QLatin1StringView("info"), DividerType::Info},
    {QLatin1StringView("custom"), DividerType::Custom},
    {QLatin1StringView("line"), DividerType::Line},
};

} // namespace

// Names are tried first, then digits: " Error " gives 2, and "7" gives 7 although no kind has that
// number.
std::optional<int> DividerElementModel::ParseType(const QString& name) {
    const QString trimmed = name.trimmed();
    for (const auto& [text, type] : TypeNames) {
        if (trimmed.compare(text, Qt::CaseInsensitive) == 0)
            return int(type);
    }
    bool isNumber = false;
    const int number = trimmed.toInt(&isNumber);
    // toInt alone would also take a sign, so "-1" and "+5" are refused by the digit test. A number
    // too large for an int fails in toInt and gives no kind either.
    if (isNumber && !trimmed.isEmpty() && std::ranges::all_of(trimmed, [](QChar c) { return c.isDigit(); }))
        return number;
    return std::nullopt;
}

void DividerElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString type;
    JsObjectPtr middle, left, action;
    props.GetProperties("type", type, "middle", middle, "left", left, "action", action);
    const std::optional<int> kind = ParseType(type);
    // A kind that is none is the script's fault, and the author is told so as for the other props.
    if (!kind)
        throw JsApiInvalidUsageException(u"DividerElement.Type ("_s + Excerpt(type) + u") unknown!"_s);
    const ChangeBatch batch;
    SetType(*kind);
    SetCaption(middle);
    SetHighlight(left);
    // The button model is made once and then updated in place, so whoever holds it sees the later
    // changes.
    if (!ButtonModel())
        SetButtonModel(ButtonFactory::CreateButtonModel(action, Icon::More));
    else
        ButtonFactory::UpdateButtonModel(*ButtonModel(), action, Icon::More);
}

void DividerElementModel::SetCaption(const JsObjectPtr& middle) {
    if (!middle) {
        SetCaption1({});
        SetCaption2({});
        SetCaptionIcon({});
        return;
    }
    // Fetched as a raw value because its type decides what happens: nothing, one text or an array
    // of two.
    const Value caption = middle->GetProperty("caption");
    const QString icon = middle->Get<QString>("icon");
    if (caption.IsNullOrUndefined()) {
        SetCaption1({});
        SetCaption2({});
    } else if (caption.IsString()) {
        // The second line must be emptied here, or one from an earlier update with two lines would
        // stay.
        SetCaption1(caption.AsString());
        SetCaption2({});
    } else if (const JsObjectPtr lines = AsJsObject(caption); lines && lines->IsArray()) {
        // AsJsObject comes first, so an object that is not an array falls through to the error
        // below.
        const ValueList items = lines->ToArray();
        if (items.size() != 2)
            throw JsApiInvalidUsageException(
                u"If divider.caption is an array, it must have exactly two string items"_s);
        if (!items[0].IsString())
            throw JsApiInvalidUsageException(u"divider.caption[0] has to be a string"_s);
        SetCaption1(items[0].AsString());
        if (!items[1].IsString())
            throw JsApiInvalidUsageException(u"divider.caption[1] has to be a string"_s);
        SetCaption2(items[1].AsString());
    } else {
        throw JsApiInvalidUsageException(u"divider.caption not supported this type: "_s + NameOf(caption.Kind()));
    }
    // Set last, so a caption that throws leaves the earlier icon in place.
    SetCaptionIcon(icon);
}

void DividerElementModel::SetHighlight(const JsObjectPtr& left) {
    if (!left) {
        SetHighlightModel(nullptr);
        return;
    }
    QString icon, caption;
    left->GetProperties("caption", caption, "icon", icon);
    // A highlight that exists is reused. A new one gets its icon and caption before it is stored,
    // so it is never seen empty through the model.
    auto highlight = HighlightModel();
    if (!highlight)
        highlight = Make<DividerHighlightModel>();
    highlight->SetIcon(icon);
    highlight->SetCaption(caption);
    SetHighlightModel(std::move(highlight));
}

} // namespace Korvid
