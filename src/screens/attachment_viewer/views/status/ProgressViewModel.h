#pragma once

#include "foundation/texts/Texts.h"
#include "screens/attachment_viewer/views/ViewerViewModelBase.h"
#include "screens/attachment_viewer/views/status/ProgressModel.h"

namespace Korvid {

/// The progress circle of a download and its texts: the circle spins while the download waits. UI thread.
class ProgressViewModel final : public ViewerViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, IsPending, model_->IsPending())
    DERIVED_PROPERTY(QString, Text, model_->Text())
    /// Only while the download waits.
    DERIVED_PROPERTY(QString, TextDetails, IsPending() ? Texts::General(u"WaitingForPreviousDownload"_s) : QString())
    /// "42 %": the whole percent that has come.
    DERIVED_PROPERTY(QString, PercentText, PercentTextOf(model_->Percent()))
    DERIVED_PROPERTY(double, Percent, model_->Percent())

public:
    explicit ProgressViewModel(std::shared_ptr<ProgressModel> model)
        : ViewerViewModelBase(model), model_(std::move(model)) {}

    static QString PercentTextOf(double percent);

private:
    const std::shared_ptr<ProgressModel> model_;
};

} // namespace Korvid
