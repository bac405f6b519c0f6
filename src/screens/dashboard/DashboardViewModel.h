/*
 * Passes the model's texts on to the page and wraps each card in a view-model of its own. All of
 * it is derived from the model, and nothing is written back.
 */
#pragma once

#include "screens/dashboard/IDashboardModel.h"
#include "screens/dashboard/cards/DashboardSyncCardViewModel.h"

namespace Korvid {

/// The dashboard for its view: the texts, and one view-model per card, replaced whenever the card changes. UI thread.
class DashboardViewModel final : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Header, model_->Header())
    DERIVED_PROPERTY(QString, Greeting, model_->Greeting())
    DERIVED_OBJECT(DashboardSyncCardViewModel, Sync, CardFor<DashboardSyncCardViewModel>(model_->Sync()))
    DERIVED_OBJECT(DashboardCardViewModel, SyncIssue, CardFor<DashboardCardViewModel>(model_->SyncIssue()))
    DERIVED_OBJECT(DashboardCardViewModel, Download, CardFor<DashboardCardViewModel>(model_->Download()))
    DERIVED_OBJECT(DashboardCardViewModel, Upload, CardFor<DashboardCardViewModel>(model_->Upload()))

public:
    explicit DashboardViewModel(std::shared_ptr<IDashboardModel> model) : model_(std::move(model)) {}

private:
    // The caller names ViewModel, while Card follows from the argument. A null card gives a null
    // view-model, which keeps a card that could not be made from being dereferenced.
    template <class ViewModel, class Card>
    static std::shared_ptr<ViewModel> CardFor(const std::shared_ptr<const Card>& card) {
        return card ? Make<ViewModel>(*card) : nullptr;
    }

    const std::shared_ptr<IDashboardModel> model_;
};

} // namespace Korvid
