#pragma once

#include "script_api/search_manager/IElementModelFactory.h"
#include "ui/controls/caption_value/CaptionValueModel.h"
#include "ui/controls/tags/ColoredIcon.h"
#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

using CaptionValueModels = std::vector<std::shared_ptr<CaptionValueModel>>;

/// One hit of a search as a compact card: a script's "searchResultElement" `{icon: {icon, colorStyle}, heading,
/// description, details, tag, quantity, unit, actionAsync}`. Details keep their models by id, the tag its model while
/// it stays, and the icon its object while there is one. Belongs to the UI thread.
class SearchResultElementModel : public ElementModelBase, public IUpdateableModel {
    /// Null without an icon.
    STORED_VALUE(std::shared_ptr<ColoredIcon>, Icon)
    STORED_VALUE(QString, Heading, u""_s)
    STORED_VALUE(QString, Description, u""_s)
    /// The script's details in its order, then the tag as a TagCaptionValueModel.
    STORED_VALUE(CaptionValueModels, Details)
    /// Null or empty without the corner box.
    STORED_VALUE(QString, Quantity)
    STORED_VALUE(QString, Unit)

public:
    /// Marks the tag among the details.
    class TagCaptionValueModel : public CaptionValueModel {
    public:
        using CaptionValueModel::CaptionValueModel;
    };

    /// An update without `actionAsync` leaves the element without an action. Details that share an id are refused
    /// as the configuration asks.
    void Update(const IJsObject& props, const IJsObject& children) override;
    /// The same, for a search result that takes new content in place.
    void Update(JsObjectPtr props) override;

    /// The details of an update: those of `current` that keep their ids are updated in place.
    static CaptionValueModels HandleDetailsAndTag(const CaptionValueModels& current, const Value& details,
                                                  const JsObjectPtr& tag);
};

} // namespace Korvid
