/*
 * Registers the attachment card under its script keyword, reads the look of the status button and
 * ring from the model's current record, and builds the menu copy that can open the viewer.
 */
#include "ui/elements/attachment_info/AttachmentInfoElementViewModel.h"

#include "ui/elements/factory/ElementRegistry.h"

namespace Korvid {

REGISTER_ELEMENT("attachmentInfoElement", AttachmentInfoElementModel, AttachmentInfoElementViewModel,
                 "Tambrel.Elements", "AttachmentInfoElementView");

AttachmentInfoElementViewModel::AttachmentInfoElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                                               std::shared_ptr<AttachmentInfoElementModel> model,
                                                               bool opensViewer)
    : ElementWithPropertiesViewModel(std::move(slot), model), model_(std::move(model)), opensViewer_(opensViewer) {}

std::shared_ptr<ObservableObject> AttachmentInfoElementViewModel::ElementViewModelForPopupMenu() {
    // The copy shares this card's slot and model, so both show the same transfer; later calls
    // return the same object.
    if (!menuCopy_)
        menuCopy_ = Make<AttachmentInfoElementViewModel>(Slot(), model_, true);
    return menuCopy_;
}

MenuAction AttachmentInfoElementViewModel::ActionButtonTask() const {
    if (!opensViewer_)
        return {};
    // The action holds the model itself, not this view-model, so it still works if the menu
    // outlives the card.
    return [model = model_](MenuAnchor) { return model->OpenViewerAsync(); };
}

AttachmentStatusLook AttachmentInfoElementViewModel::Look() const {
    const auto record = Record();
    if (!record)
        return AttachmentStatusLook::Of(std::nullopt, std::nullopt, false);
    return AttachmentStatusLook::Of(record->Status(), record->Direction(), CanStartDownload());
}

void AttachmentInfoElementViewModel::StartDownloadAsync() {
    // Checked again at the moment of the tap, since the record may have gone or changed state.
    if (const auto record = Record(); record && CanStartDownload())
        record->StartDownloadAsync();
}

} // namespace Korvid
