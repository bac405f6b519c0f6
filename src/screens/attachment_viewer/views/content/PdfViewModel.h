#pragma once

#include "screens/attachment_viewer/views/ViewerViewModelBase.h"
#include "screens/attachment_viewer/views/content/PdfModel.h"
#include "ui/web/content/LocalContent.h"

namespace Korvid {

/// A PDF document, shown by the application's PDF page, which is handed the file once it has loaded. UI thread.
class PdfViewModel final : public ViewerViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, FilePath, model_->FilePath())
    /// Defines `openSimpleUrl(address)`.
    DERIVED_PROPERTY(QUrl, PageUri, LocalContent::GetNativeAssetsUrlPath({u"pdfjs"_s, u"web"_s, u"viewer.html"_s}))

public:
    explicit PdfViewModel(std::shared_ptr<PdfModel> model) : ViewerViewModelBase(model), model_(std::move(model)) {}

private:
    const std::shared_ptr<PdfModel> model_;
};

} // namespace Korvid
