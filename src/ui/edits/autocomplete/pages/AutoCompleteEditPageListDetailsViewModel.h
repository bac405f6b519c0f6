#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/Task.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Korvid {

/// The details of one option, shown over the search list page: its caption, description and search tags. Select
/// takes the option through the action that the list gives; Back only closes this page. Belongs to the UI thread.
class AutoCompleteEditPageListDetailsViewModel : public ObservableObject, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Title, Title, CONSTANT)
    VIEW_PROPERTY(QString, Caption, Caption, CONSTANT)
    VIEW_PROPERTY(QString, Description, Description, CONSTANT)
    VIEW_PROPERTY(bool, HasDescription, HasDescription, CONSTANT)
    VIEW_PROPERTY(QString, AdditionalValues, AdditionalValues, CONSTANT)
    VIEW_PROPERTY(bool, HasAdditionalValues, HasAdditionalValues, CONSTANT)
    COMMAND(SelectButtonCommand, SelectAsync())
    COMMAND(BackButtonCommand, GoBackAsync())

public:
    using SelectAction = std::function<Task<>()>;

    /// `additionalValues` are the search tags joined into one text, none where the option has no list of them.
    AutoCompleteEditPageListDetailsViewModel(QString title, SelectAction actionSelect, QString caption,
                                             QString description, std::optional<QString> additionalValues);

    QString Title() const { return title_; }
    QString Caption() const { return caption_; }
    QString Description() const { return description_; }
    bool HasDescription() const { return !description_.isNull(); }
    QString AdditionalValues() const { return additionalValues_.value_or(QString()); }
    bool HasAdditionalValues() const { return additionalValues_.has_value(); }

    Task<> GoBackAsync();
    /// The back key is Back.
    bool HandleBackButton() override {
        Detach(GoBackAsync());
        return true;
    }
    bool HandleMenuButton() override { return false; }

private:
    Task<> SelectAsync();

    const QString title_;
    const SelectAction actionSelect_;
    const QString caption_;
    const QString description_;
    const std::optional<QString> additionalValues_;
};

} // namespace Korvid
