#pragma once

#include "ui/elements/overview/OverviewRemarkModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One remark line: an icon and a caption. Belongs to the UI thread.
class OverviewRemarkViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, model_->Id())
    DERIVED_PROPERTY(QString, Icon, model_->Icon())
    DERIVED_PROPERTY(QString, Caption, model_->Caption())

public:
    explicit OverviewRemarkViewModel(std::shared_ptr<OverviewRemarkModel> model);

private:
    const std::shared_ptr<OverviewRemarkModel> model_;
};

} // namespace Korvid
