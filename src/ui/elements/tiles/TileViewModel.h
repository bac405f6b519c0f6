#pragma once

#include "framework/commands/Commands.h"
#include "ui/controls/tags/TagViewModel.h"
#include "ui/elements/tiles/AttachmentUiStatus.h"
#include "ui/elements/tiles/TileModel.h"

#include <QQuickItem>

namespace Korvid {

/// One tile: the attachment's thumbnail and file type, its transfer icon, a caption, a tag and a menu. What it shows
/// of the attachment follows the tile's current transfer record, and nothing of one it had before. Belongs to the UI
/// thread.
class TileViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, model_->Id())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    /// A full path; empty for the placeholder.
    DERIVED_PROPERTY(QString, Thumbnail, model_->Record() ? model_->Record()->Thumbnail() : QString())
    DERIVED_PROPERTY(QString, FileType, FileTypeOf(model_->Record()))
    DERIVED_PROPERTY(Korvid::AttachmentUiStatus, AttachmentUiStatus,
                     model_->Record() ? GetAttachmentUiStatus(model_->Record()->Status(), model_->Record()->Direction())
                                      : AttachmentUiStatus::NoIcon)
    /// Null without a tag.
    DERIVED_OBJECT(SimpleTagViewModel, Tag, model_->Tag() ? Make<SimpleTagViewModel>(model_->Tag()) : nullptr)
    /// The parameter is the menu button.
    COMMAND_OF(QQuickItem*, OpenMenuCommand, model_->OpenMenuAsync(parameter))
    COMMAND(OpenViewerCommand, model_->OpenViewerAsync())

public:
    explicit TileViewModel(std::shared_ptr<TileModel> model);

private:
    static QString FileTypeOf(const std::shared_ptr<IAttachmentHandler>& record);

    const std::shared_ptr<TileModel> model_;
};

} // namespace Korvid
