#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"

#include <qqmlregistration.h>

namespace Korvid {

/// A notice of the package that asks for a restart, with a link that closes the application. Belongs to the UI
/// thread.
class PackageNoticeViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Text, Text, CONSTANT)
    COMMAND(CloseCommand, CloseApp())

public:
    /// `textKey` names the notice in the general text table; `detail` fills its "{0}".
    explicit PackageNoticeViewModel(const QString& textKey, const QString& detail = {});

    const QString& Text() const { return text_; }

private:
    static void CloseApp();

    const QString text_;
};

} // namespace Korvid
