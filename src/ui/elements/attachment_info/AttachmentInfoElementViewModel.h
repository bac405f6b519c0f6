#pragma once

#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "script_api/files/AttachmentElementsUtility.h"
#include "ui/elements/attachment_info/AttachmentInfoElementModel.h"
#include "ui/elements/attachment_info/AttachmentStatusLook.h"
#include "ui/elements/base/ElementWithPropertiesViewModel.h"
#include "ui/menus/provider/PopupMenuElement.h"

#include <limits>

namespace Korvid {

/// An attachment's card: its thumbnail, title, rows and footer, and the state of its transfer as an icon button in a
/// ring. Everything it shows of the transfer follows the model's current record, and nothing of one it had before. In
/// a menu it is shown as a copy whose "Open" button opens the viewer. Belongs to the UI thread.
class AttachmentInfoElementViewModel : public ElementWithPropertiesViewModel,
                                       public IPopupMenuElementProvider,
                                       public IPopupMenuElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A full path; empty for the placeholder.
    DERIVED_PROPERTY(QString, Thumbnail, model_->Thumbnail())
    DERIVED_PROPERTY(QString, StatusCaption, AttachmentStatusCaption(Record().get()))
    /// Why the transfer failed; empty unless it did.
    DERIVED_PROPERTY(QString, ErrorMessage,
                     Record() && Record()->Status() == IAttachmentHandler::StatusTypes::Error ? Record()->ErrorMessage()
                                                                                              : QString())
    DERIVED_PROPERTY(bool, CanStartDownload,
                     Record() && AttachmentElementsUtility::CanStartDownload(*Record(), model_->IsFileMissing()))
    /// From 0 to 1, or NaN for a ring that turns without end.
    DERIVED_PROPERTY(double, Percent,
                     Record()
                         ? AttachmentElementsUtility::GetPercentage(Record()->Status(), Record()->TransferredSize(),
                                                                    Record()->TotalSize())
                         : std::numeric_limits<double>::quiet_NaN())
    /// The status button's icon; empty where the button is hidden.
    DERIVED_PROPERTY(QString, StatusIcon, Look().Icon)
    /// What the icon says, in words: the button's accessible name.
    DERIVED_PROPERTY(QString, StatusDescription,
                     Look().DescriptionKey.isEmpty() ? QString() : Texts::General(Look().DescriptionKey))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, IconFill, Look().IconFill)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, IconBackground, Look().IconBackground)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, IconHover, Look().IconHover)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, IconTapped, Look().IconTapped)
    DERIVED_PROPERTY(bool, IsRingVisible, Look().IsRingVisible)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, RingTrack, Look().RingTrack)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, RingSpinner, Look().RingSpinner)
    /// Fetches the file where that is possible, and does nothing otherwise.
    COMMAND(IconCommand, StartDownloadAsync())

public:
    AttachmentInfoElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                   std::shared_ptr<AttachmentInfoElementModel> model, bool opensViewer = false);

    /// The copy that opens the viewer, made once.
    std::shared_ptr<ObservableObject> ElementViewModelForPopupMenu() override;
    /// None but in the copy for menus.
    MenuAction ActionButtonTask() const override;

private:
    std::shared_ptr<IAttachmentHandler> Record() const { return model_->AttachmentHandler(); }
    AttachmentStatusLook Look() const;
    void StartDownloadAsync();

    const std::shared_ptr<AttachmentInfoElementModel> model_;
    const bool opensViewer_;
    std::shared_ptr<AttachmentInfoElementViewModel> menuCopy_;
};

} // namespace Korvid
