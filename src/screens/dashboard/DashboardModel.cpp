/*
 * Turns the synchronization state, the clock and the signed-in user into the dashboard's header,
 * greeting and cards. The constructor starts two detached tasks: one writes the first header and
 * greeting, the other repeats that after each interval until the destructor cancels it. The cards
 * are built from what syncState_ reports at that moment, except for the error figure, which is
 * counted once in the constructor.
 */
#include "screens/dashboard/DashboardModel.h"

#include "foundation/colors/ColorUtils.h"
#include "foundation/culture/ICultureService.h"
#include "foundation/services/Service.h"
#include "foundation/texts/ByteSizeText.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/IDateTimeService.h"
#include "framework/tasks/Timers.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

qsizetype CountOf(const QList<QueueStatus>& entries, SyncStatus status) {
    return std::ranges::count(entries, status, &QueueStatus::Status);
}

/// In the application's language, with the regional time pattern.
QString FormatTime(DateTime local, const QString& pattern) {
    return Texts::Language().Locale().toString(local.ToQDateTime(), pattern);
}

} // namespace

// The count reads the member syncState_, because the parameter has been moved from by then;
// syncState_ must therefore stay declared before errorCount_. The time pattern is also read once
// and kept for the model's life.
DashboardModel::DashboardModel(std::shared_ptr<IAuthenticationManager> authenticationManager,
                               std::shared_ptr<ISyncStateService> syncState)
    : currentShortTimePattern_(Service::CultureService->FormatCulture().ShortTimePattern()),
      authenticationManager_(std::move(authenticationManager)),
      syncState_(std::move(syncState)),
      errorCount_(CountOf(syncState_->Queues(), SyncStatus::Error)) {
    // Needed beside the clock loop, which waits a full interval before its own first update.
    Detach(UpdateGreetingAsync());
    Detach(FollowClockAsync());
}

DashboardModel::~DashboardModel() {
    // The loop in FollowClockAsync has no exit condition of its own and relies on this token to
    // end its wait.
    ended_.Cancel();
}

QString DashboardModel::GetGreeting(DateTime now) {
    const int hour = now.Time().hour();
    // Only the hour counts: 11:59 has hour 11 and is still morning, 12:00 is afternoon.
    if (hour >= 5 && hour <= 11)
        return Texts::General(u"DashboardModel_Greeting_Morning"_s);
    if (hour >= 12 && hour <= 17)
        return Texts::General(u"DashboardModel_Greeting_Afternoon"_s);
    // Takes 18 to 23 and also 0 to 4, so 4:59 still gets the evening text.
    return Texts::General(u"DashboardModel_Greeting_Evening"_s);
}

QString DashboardModel::GetEnglishDaySuffix(DateTime now) {
    const int day = now.Date().day();
    // The second test in each pair excepts 11, 12 and 13: 21 leaves 1 and 21, hence "st", while 11
    // leaves 1 and 11 and falls through to "th".
    if (day % 10 == 1 && day % 100 != 11)
        return u"st"_s;
    if (day % 10 == 2 && day % 100 != 12)
        return u"nd"_s;
    if (day % 10 == 3 && day % 100 != 13)
        return u"rd"_s;
    return u"th"_s;
}

QString DashboardModel::GetTransferMessage(qint64 bytes) {
    if (bytes <= 0)
        return Texts::General(u"Dashboard_Pending_Attachments"_s);
    return Texts::General(u"DashboardModel_Transfer_Message"_s, ByteSizeText(bytes));
}

QString DashboardModel::BuildDateStringForSyncInfo(DateTime date) const {
    const auto& clock = Service::DateTimeService;
    const DateTime local = clock->ToLocal(date);
    // The day is compared after the conversion to local time: 23:30 UTC on the 4th is 1:30 on the
    // 5th at UTC+2, so it reads as today on the 5th.
    if (local.Date() == clock->Now().Date())
        return Texts::General(u"Dashboard_Today"_s) + u", "_s + FormatTime(local, currentShortTimePattern_);
    // Any other day is named by its short weekday alone, without a date.
    return FormatTime(local, u"ddd, "_s + currentShortTimePattern_);
}

Task<> DashboardModel::UpdateGreetingAsync() {
    // Taken before the wait below, so that an update begun later counts as the newer one while
    // this one still reads the user.
    const NewestWins::Ticket update = greetings_.Begin();
    const DateTime now = Service::DateTimeService->Now();
    // Only English writes letters after the day; the other languages leave the place empty.
    const Culture language = Texts::Language();
    // The invariant culture counts as English too.
    const bool isEnglish = language.IsInvariant() || language.LanguageCode() == u"en";
    // Written before the wait, so the date does not depend on how fast the user is read, or
    // whether that succeeds.
    SetHeader(Texts::General(u"DashboardModel_Greeting"_s, now, isEnglish ? GetEnglishDaySuffix(now) : QString()));
    const std::optional<AuthenticationUser> user = co_await update.Guard(authenticationManager_->GetUserAsync());
    QStringList parts{GetGreeting(now)};
    // Without a user, or with a first name of blanks only, the greeting stands alone and gets no
    // comma.
    if (user && !user->FirstName.trimmed().isEmpty())
        parts.append(user->FirstName);
    SetGreeting(parts.join(u", "_s));
}

Task<> DashboardModel::FollowClockAsync() {
    for (;;) {
        // The wait comes first because the constructor has already started the first update.
        co_await Delay(GreetingInterval, ended_.Token());
        // A minute whose update fails leaves the texts to the next one.
        Detach(UpdateGreetingAsync());
    }
}

std::shared_ptr<const DashboardSyncCardModel> DashboardModel::MakeSyncCard() const {
    // Without a recorded synchronization nothing counts as failed: the card keeps its positive
    // colour, and the place for the last time stays empty.
    const std::optional<LastSyncInfo> last = syncState_->LastSuccessfulSync();
    const bool lastFailed = last && last->LastSyncFailed;
    const std::optional<DateTime> next = syncState_->NextScheduledSync();
    const bool running = syncState_->IsSyncRunning();
    auto card = std::make_shared<DashboardSyncCardModel>();
    card->Id = u"sync"_s;
    card->Icon = lastFailed ? QString(Icon::CloudOff) : QString(Icon::Sync);
    card->Color = ColorUtils::GetForegroundApplicationStyle(lastFailed ? ColorStyle::Attention : ColorStyle::Positive);
    card->Caption = Texts::General(u"DashboardModel_Sync"_s,
                                   next ? FormatTime(Service::DateTimeService->ToLocal(*next), currentShortTimePattern_)
                                        : QString());
    card->Number = int(CountOf(syncState_->Queues(), SyncStatus::Pending));
    card->AdditionalTextLeft = Texts::General(u"Dashboard_Pending"_s);
    card->AdditionalTextRight = Texts::General(u"Dashboard_LastSuccess_Sync"_s,
                                               last ? BuildDateStringForSyncInfo(last->LastSuccessfulSync) : QString());
    card->Command = syncState_->ManualSyncCommand();
    card->CommandCaption = Texts::General(running ? u"Dashboard_Syncing"_s : u"Dashboard_Sync"_s);
    // The command stays on the card during a run; the caption and this flag are what change.
    card->Enabled = !running;
    // At most one notice is shown: a full storage goes before a value that cannot be stored, and
    // that before a short disk.
    if (syncState_->IsStorageFull())
        card->Notice = Texts::General(u"Dashboard_StorageFull"_s);
    else if (const QString unstorable = syncState_->UnstorableHubValue(); !unstorable.isEmpty())
        card->Notice = Texts::General(u"Dashboard_UnstorableHubValue"_s, unstorable);
    else if (syncState_->IsDiskShort())
        card->Notice = Texts::General(u"Dashboard_StorageShort"_s);
    return card;
}

// Made even without errors, then with the figure 0 and no text beside it.
std::shared_ptr<const DashboardCardModel> DashboardModel::MakeSyncIssueCard() const {
    return std::make_shared<DashboardCardModel>(DashboardCardModel{
        .Id = u"syncIssue"_s,
        .Icon = Icon::Error,
        .Caption = Texts::General(u"DashboardModel_Sync_Issues"_s),
        .Number = int(errorCount_),
        .AdditionalTextLeft = errorCount_ > 0 ? Texts::General(u"DashboardModel_ReportedToSupport"_s) : QString(),
        .Color = ColorUtils::GetForegroundApplicationStyle(ColorStyle::Attention),
    });
}

std::shared_ptr<const DashboardCardModel> DashboardModel::MakeTransferCard(Transfer direction,
                                                                           const TransferStateList& transfers) const {
    // The figure counts transfers and the text sums their bytes: two transfers with 500 and 1000
    // bytes left give 2 and a text for 1500.
    qint64 bytesLeft = 0;
    for (const auto& transfer : transfers)
        bytesLeft += transfer->BytesLeft();
    const bool isDownload = direction == Transfer::Download;
    return std::make_shared<DashboardCardModel>(DashboardCardModel{
        .Id = isDownload ? u"download"_s : u"upload"_s,
        .Icon = isDownload ? Icon::ClipmarkArrowDown : Icon::ClipmarkArrowUp,
        .Caption = Texts::General(isDownload ? u"DashboardModel_Downloads"_s : u"DashboardModel_Uploads"_s),
        .Number = int(transfers.size()),
        .AdditionalTextLeft = GetTransferMessage(bytesLeft),
        .Color = ColorUtils::GetForegroundApplicationStyle(isDownload ? ColorStyle::Accent1 : ColorStyle::Accent2),
    });
}

} // namespace Korvid
