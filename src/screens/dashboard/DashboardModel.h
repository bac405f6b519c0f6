#pragma once

#include "auth/facades/IAuthenticationManager.h"
#include "framework/tasks/NewestWins.h"
#include "screens/dashboard/IDashboardModel.h"
#include "screens/dashboard/state/ISyncStateService.h"

namespace Korvid {

/// The dashboard's texts and cards, derived from the synchronization state and the signed-in user. The header and the
/// greeting follow the clock minute by minute while the model lives; the error count is that of its creation. UI
/// thread.
class DashboardModel final : public ObservableObject, public IDashboardModel {
    STORED_VALUE(QString, Header)
    STORED_VALUE(QString, Greeting)
    DERIVED_VALUE(std::shared_ptr<const DashboardSyncCardModel>, SyncCard, MakeSyncCard())
    DERIVED_VALUE(std::shared_ptr<const DashboardCardModel>, SyncIssueCard, MakeSyncIssueCard())
    DERIVED_VALUE(std::shared_ptr<const DashboardCardModel>, DownloadCard,
                  MakeTransferCard(Transfer::Download, syncState_->Downloads()))
    DERIVED_VALUE(std::shared_ptr<const DashboardCardModel>, UploadCard,
                  MakeTransferCard(Transfer::Upload, syncState_->Uploads()))

public:
    static constexpr std::chrono::minutes GreetingInterval{1};

    DashboardModel(std::shared_ptr<IAuthenticationManager> authenticationManager,
                   std::shared_ptr<ISyncStateService> syncState);
    ~DashboardModel() override;

    std::shared_ptr<const DashboardSyncCardModel> Sync() const override { return ThreadSafe(SyncCard_); }
    std::shared_ptr<const DashboardCardModel> SyncIssue() const override { return ThreadSafe(SyncIssueCard_); }
    std::shared_ptr<const DashboardCardModel> Download() const override { return ThreadSafe(DownloadCard_); }
    std::shared_ptr<const DashboardCardModel> Upload() const override { return ThreadSafe(UploadCard_); }

    /// "Good Morning" from 5 to 11, "Good Afternoon" from 12 to 17, else "Good Evening".
    static QString GetGreeting(DateTime now);
    /// "st", "nd", "rd" or "th" for the day of the month, in every language; the translations decide whether they
    /// show it.
    static QString GetEnglishDaySuffix(DateTime now);
    /// "Pending" for nothing, else what is left in decimal units, such as "1.5 KB left\r\nto transfer".
    static QString GetTransferMessage(qint64 bytes);
    /// "Today, 9:05 AM" or "Mon, 9:05 AM", in the device's time zone.
    QString BuildDateStringForSyncInfo(DateTime date) const;

private:
    /// A card that fails to be made is shown as none.
    template <class Card>
    static std::shared_ptr<const Card> ThreadSafe(const Derived<std::shared_ptr<const Card>>& card) {
        try {
            return card.Get();
        } catch (...) {
            return nullptr;
        }
    }

    enum class Transfer { Download, Upload };

    Task<> UpdateGreetingAsync();
    Task<> FollowClockAsync();
    std::shared_ptr<const DashboardSyncCardModel> MakeSyncCard() const;
    std::shared_ptr<const DashboardCardModel> MakeSyncIssueCard() const;
    std::shared_ptr<const DashboardCardModel> MakeTransferCard(Transfer direction,
                                                               const TransferStateList& transfers) const;

    const QString currentShortTimePattern_;
    const std::shared_ptr<IAuthenticationManager> authenticationManager_;
    const std::shared_ptr<ISyncStateService> syncState_;
    const qsizetype errorCount_;
    /// Stops following the clock once the model is gone.
    CancellationSource ended_;
    /// A minute whose user is read slowly must not write its greeting over that of the next.
    NewestWins greetings_;
};

} // namespace Korvid
