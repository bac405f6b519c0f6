#pragma once

#include "screens/attachment_viewer/views/ViewerViewModelBase.h"
#include "screens/attachment_viewer/views/content/WebModel.h"

namespace Korvid {

/// A text or HTML file in a web view: the page to show, and the function that gets the file. UI thread.
class WebViewModel final : public ViewerViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, FilePath, model_->FilePath())
    DERIVED_PROPERTY(Korvid::WebViewSource, FileContent, model_->FileContent())
    DERIVED_PROPERTY(QString, JsFunctionName, model_->JsFunctionName())
    DERIVED_PROPERTY(bool, IsContentInert, model_->IsContentInert())

public:
    explicit WebViewModel(std::shared_ptr<WebModel> model) : ViewerViewModelBase(model), model_(std::move(model)) {}

private:
    const std::shared_ptr<WebModel> model_;
};

} // namespace Korvid
