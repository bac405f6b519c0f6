/*
 * Constructs a tile's view-model and finds its file-type text.
 */
#include "ui/elements/tiles/TileViewModel.h"

#include "foundation/texts/Texts.h"

namespace Korvid {

TileViewModel::TileViewModel(std::shared_ptr<TileModel> model) : model_(std::move(model)) {}

QString TileViewModel::FileTypeOf(const std::shared_ptr<IAttachmentHandler>& record) {
    // A missing record and an empty extension both end in the "UnknownFileType" text.
    const QString extension = record ? record->FileExtension() : QString();
    return extension.isEmpty() ? Texts::General("UnknownFileType") : extension;
}

} // namespace Korvid
