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
    /// The automation id of the text: the notice's name and "Label".
    VIEW_PROPERTY(QString, TextName, TextName, CONSTANT)
    COMMAND(CloseCommand, CloseApp())

public:
    /// `name` names the notice for automation, `textKey` in the general text table; `detail` fills its "{0}".
    PackageNoticeViewModel(const QString& name, const QString& textKey, const QString& detail = {});

    const QString& Text() const { return text_; }
    const QString& TextName() const { return textName_; }

private:
    static void CloseApp();

    const QString text_;
    const QString textName_;
};

} // namespace Korvid
