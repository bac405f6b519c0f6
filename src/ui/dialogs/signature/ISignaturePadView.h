#pragma once

#include "framework/tasks/Task.h"
#include "ui/theme/overlays/PageSettings.h"

#include <QString>

namespace Korvid {

/// The page of a signature dialog, as its view-model and provider see it. Belongs to the UI thread.
class ISignaturePadView {
public:
    virtual ~ISignaturePadView() = default;

    /// Ends when the dialog has been closed, by whatever means. `None` leaves the orientation free.
    virtual Task<> ShowDialogAsync(Orientation orientation) = 0;
    virtual Task<> CloseDialogAsync() = 0;
    /// Removes every stroke and shows the empty surface again.
    virtual void Clear() = 0;
    /// The PNG data URL of the drawing; null when the surface holds none.
    virtual Task<QString> GetDataAsync() = 0;
    /// `caption` is not shown: the prompt keeps its own text.
    virtual void SetLabels(QString caption, QString name, QString legalNotice) = 0;
};

} // namespace Korvid
