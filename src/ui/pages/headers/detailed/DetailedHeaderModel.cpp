/*
 * Turns a script's detailed header into model values in two stages. Read gathers and checks
 * everything into a Definition, and Apply then writes it to the model. The constructor receives a
 * Definition already read, while Update runs both stages, so malformed input throws before any
 * value of the model has changed.
 */
#include "ui/pages/headers/detailed/DetailedHeaderModel.h"

#include "framework/errors/Exception.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {
namespace {

// A missing entry after the first is an empty line; the first must have a text.
QStringList TitlesOf(const Value& titles) {
    if (titles.IsNullOrUndefined())
        throw ArgumentException(u"A detailed header needs its \"titles\". (Parameter 'titles')"_s);
    QStringList result;
    for (const Value& entry : FromScript<std::vector<Value>>(titles, u"titles")) {
        const QString text = entry.IsNullOrUndefined() ? QString() : FromScript<QString>(entry, u"titles");
        // The list is empty only until its first entry is added, so this tests the first title
        // alone. [\"A\", null, \"C\"] gives \"A\", \"\" and \"C\"; [null, \"B\"] throws; [] skips
        // the loop and returns an empty list.
        if (result.isEmpty() && text.isEmpty())
            throw ArgumentException(u"First Argument can not be null or empty (Parameter 'titles')"_s);
        result.append(text.isNull() ? u""_s : text);
    }
    return result;
}

} // namespace

DetailedHeaderModel::DetailedHeaderModel(const Definition& definition, const std::shared_ptr<IBasePageModel>& page)
    : TabbedHeaderModelBase(page) {
    Apply(definition);
}

DetailedHeaderModel::Definition DetailedHeaderModel::Read(const IJsObject& header) {
    Value titles;
    std::optional<bool> minimizable;
    QString colorStyle;
    header.GetProperties("titles", titles, "minimizable", minimizable, "colorStyle", colorStyle);
    return {.Titles = TitlesOf(titles), .Minimizable = minimizable.value_or(false), .ColorStyle = colorStyle};
}

void DetailedHeaderModel::Apply(const Definition& definition) {
    // Groups the three changes, so observers need not react to new titles with the old colours.
    const ChangeBatch batch;
    SetTitle(definition.Titles);
    SetMinimizable(definition.Minimizable);
    SetColorStyle(definition.ColorStyle);
}

void DetailedHeaderModel::Update(const IJsObject& header) {
    Apply(Read(header));
}

} // namespace Korvid
