#include "NoteCardModel.h"

#include "navigation/uris/NavigationUri.h"
#include "scripting/objects/IJsObject.h"
#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("noteCard", NoteCardModel, NoteCardViewModel, "Tambrel.SegmentSamples", "NoteCardView");

void NoteCardModel::Update(const IJsObject& props, const IJsObject&) {
    ++updates;
    SetTitle(props.GetOr("title", QString()));
    SetText(props.GetOr("text", QString()));
    // One that leads somewhere is a Tab stop, as a card that opens an order is.
    SetActionUri(NavigationUri::Wrap(props.GetOr("actionUri", QString())));
}

NoteCardViewModel::NoteCardViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<NoteCardModel> model)
    : ElementViewModelBase(std::move(slot), model), note_(std::move(model)) {}

} // namespace Korvid
