/*
 * Extends the plain dashboard card with a button and a notice, by deriving from its view-model and
 * keeping the whole extended model beside the base's part.
 */
#pragma once

#include "screens/dashboard/cards/DashboardCardViewModel.h"
#include "screens/dashboard/cards/DashboardSyncCardModel.h"

namespace Korvid {

/// The synchronization's card with its button. Its values never change. UI thread.
class DashboardSyncCardViewModel final : public DashboardCardViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ICommand, Command, syncCard_.Command)
    DERIVED_PROPERTY(QString, CommandCaption, syncCard_.CommandCaption)
    DERIVED_PROPERTY(bool, Enabled, syncCard_.Enabled)
    DERIVED_PROPERTY(QString, Notice, syncCard_.Notice)

public:
    // The base is built first and takes a copy of the plain part; only after that may `card` be
    // moved into `syncCard_`.
    explicit DashboardSyncCardViewModel(DashboardSyncCardModel card)
        : DashboardCardViewModel(card), syncCard_(std::move(card)) {}

private:
    const DashboardSyncCardModel syncCard_;
};

} // namespace Korvid
