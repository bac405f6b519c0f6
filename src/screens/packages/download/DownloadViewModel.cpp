/*
 * Passes the time while a package loads with a line of text that changes on a timer, and offers a
 * report once the wait grows long. Start shows the greeting and launches two detached coroutines,
 * one for the messages and one for the report delay. Both run on tokens of running_, which
 * NotifyClosed and the destructor cancel.
 */
#include "screens/packages/download/DownloadViewModel.h"

#include "foundation/texts/Texts.h"
#include "framework/tasks/TaskCombinators.h"
#include "framework/tasks/Timers.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DownloadViewModel, "Tambrel.Screens", "DownloadView");

DownloadViewModel::DownloadViewModel(QString firstName, QString environmentName)
    : firstName_(std::move(firstName)),
      environmentName_(std::move(environmentName)),
      messages_(Messages()),
      // White, as every text over the sign-in background: the style's Neutral_Intensity10 is near black in the dark
      // theme, where the line would vanish.
      label_(Make<LabelFaderViewModel>(messages_.value(0), Qt::white)) {}

DownloadViewModel::~DownloadViewModel() {
    running_.Cancel();
}

QStringList DownloadViewModel::Messages() {
    QStringList messages;
    for (const QString& line : Texts::General(u"Download_Messages"_s).split(u'\n'))
        messages.append(QString(line).remove(u"\\n"_s).trimmed());
    // Pads with the last line: 5 lines become 12 by adding the fifth seven more times. Splitting
    // yields at least one entry, even for an empty text, so last() has something to read.
    while (messages.size() < MinimumMessageCount)
        messages.append(messages.last());
    return messages;
}

void DownloadViewModel::Start() {
    if (isStarted_)
        return;
    isStarted_ = true;
    label_->SetText(Texts::General(u"DownloadViewModel_message_from_assistant"_s, firstName_));
    Detach(RotateMessagesAsync(running_.Token()));
    Detach(OfferReportAsync(running_.Token()));
}

void DownloadViewModel::NotifyClosed() {
    isClosed_ = true;
    running_.Cancel();
    SetIsReportOffered(false);
}

// With 12 messages the last appears after 120 s and the offer below follows at 130 s, so the 60 s
// timer of OfferReportAsync normally comes first.
Task<> DownloadViewModel::RotateMessagesAsync(CancellationToken token) {
    for (const QString& message : messages_) {
        if (!co_await ErrorOf(Delay(MessageInterval, token)) && !token.IsCancellationRequested()) {
            label_->SetText(message);
            continue;
        }
        co_return;
    }
    // Nothing new to say: the user may want to tell someone.
    if (!co_await ErrorOf(Delay(MessageInterval, token)))
        SetIsReportOffered(true);
}

Task<> DownloadViewModel::OfferReportAsync(CancellationToken token) {
    if (!co_await ErrorOf(Delay(ReportDelay, token)))
        SetIsReportOffered(true);
}

} // namespace Korvid
