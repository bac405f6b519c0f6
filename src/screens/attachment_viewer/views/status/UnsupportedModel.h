#pragma once

#include "screens/attachment_viewer/views/ViewerModelBase.h"

namespace Korvid {

/// A file of a type that the viewer cannot show: which one it is. UI thread.
class UnsupportedModel final : public ViewerModelBase {
    DERIVED_VALUE(QString, Text, GetText(title_, AttachmentHandler()->FileExtension()))

public:
    UnsupportedModel(std::shared_ptr<IAttachmentHandler> handler, QString title)
        : ViewerModelBase(std::move(handler)), title_(std::move(title)) {}

    /// "Report (docx)", or the title alone without an extension.
    static QString GetText(const QString& title, const QString& extension);

private:
    const QString title_;
};

} // namespace Korvid
