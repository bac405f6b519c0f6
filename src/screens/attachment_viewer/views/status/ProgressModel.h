#pragma once

#include "screens/attachment_viewer/views/ViewerModelBase.h"

namespace Korvid {

/// A download that waits in its queue or runs: what has come so far. UI thread.
class ProgressModel final : public ViewerModelBase {
    DERIVED_VALUE(bool, IsPending, AttachmentHandler()->Status() == IAttachmentHandler::StatusTypes::Pending)
    DERIVED_VALUE(QString, Text, ComputeText())
    /// From 0 to 1, or not a number while nothing can be shown.
    DERIVED_VALUE(double, Percent, ComputePercent())

public:
    explicit ProgressModel(std::shared_ptr<IAttachmentHandler> handler) : ViewerModelBase(std::move(handler)) {}

    /// "1.5 MB of 3 MB"; an unknown size counts as none.
    static QString GetProgressText(std::optional<qint64> transferredSize, std::optional<qint64> totalSize);

private:
    QString ComputeText() const;
    double ComputePercent() const;
};

} // namespace Korvid
