#pragma once

#include "ui/elements/properties/PropertiesViewModel.h"
#include "ui/pages/segments/infobar/InfoListModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What the info bar's view reads of any kind of info bar. Belongs to the UI thread.
class IInfoBarViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The view shows only "List".
    DERIVED_PROPERTY(QString, Type, TypeOf())

protected:
    virtual QString TypeOf() = 0;
};

/// The two pairs of a list info bar, each null when the list has no such row.
class InfoListViewModel : public IInfoBarViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(PropertyViewModel, LeftProperty, RowAt(0))
    DERIVED_OBJECT(PropertyViewModel, RightProperty, RowAt(1))

public:
    explicit InfoListViewModel(std::shared_ptr<InfoListModel> model) : model_(std::move(model)) {}

protected:
    QString TypeOf() override { return model_->Type(); }

private:
    std::shared_ptr<PropertyViewModel> RowAt(qsizetype index);

    const std::shared_ptr<InfoListModel> model_;
};

} // namespace Korvid
