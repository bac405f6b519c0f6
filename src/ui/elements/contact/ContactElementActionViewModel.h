#pragma once

#include "framework/commands/Commands.h"
#include "ui/elements/contact/ContactElementActionModel.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One of a contact's buttons. Belongs to the UI thread.
class ContactElementActionViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Icon, model_->Icon)
    /// Always the caption; the layout decides whether the button shows it.
    DERIVED_PROPERTY(QString, Caption, model_->Caption)
    DERIVED_PROPERTY(QString, AutomationId, model_->Id)
    /// Opens the button's menu at the button, which is the parameter.
    COMMAND_OF(QQuickItem*, Command, model_->ShowMenuAsync(parameter))

public:
    explicit ContactElementActionViewModel(std::shared_ptr<const ContactElementActionModel> model);

    const ContactElementActionModel& Model() const { return *model_; }

private:
    const std::shared_ptr<const ContactElementActionModel> model_;
};

} // namespace Korvid
