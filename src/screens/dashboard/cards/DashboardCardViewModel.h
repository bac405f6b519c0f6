#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/Properties.h"
#include "screens/dashboard/cards/DashboardCardModel.h"

#include <qqmlregistration.h>

namespace Korvid {

/// A card as the dashboard shows it. Its values never change: a changed card comes as a new view-model. UI thread.
class DashboardCardViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Id, card_.Id)
    DERIVED_PROPERTY(QString, Icon, card_.Icon)
    DERIVED_PROPERTY(QString, Caption, card_.Caption)
    DERIVED_PROPERTY(Korvid::ApplicationStyle, Color, card_.Color)
    DERIVED_PROPERTY(int, Number, card_.Number)
    DERIVED_PROPERTY(QString, AdditionalTextLeft, card_.AdditionalTextLeft)
    DERIVED_PROPERTY(QString, AdditionalTextRight, card_.AdditionalTextRight)

public:
    explicit DashboardCardViewModel(DashboardCardModel card) : card_(std::move(card)) {}

private:
    const DashboardCardModel card_;
};

} // namespace Korvid
