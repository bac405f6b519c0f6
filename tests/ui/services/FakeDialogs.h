/*
 * Takes the place of a dialog provider: it notes what it was asked to show and hands out a task
 * that ends when the test calls Answer.
 */
#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "ui/dialogs/selection/IPopupDialogProvider.h"

#include <QStringList>

namespace Korvid {

/// Records each dialog as "title|message|caption,caption", and leaves it open until the test answers it.
class FakeDialogs : public IPopupDialogProvider {
public:
    Task<std::optional<DialogOption>> ShowSelectionAsync(QString title, QString message,
                                                         QList<DialogOption> options) override {
        // Thrown by the call itself, not through a task, and before anything is recorded.
        if (Fails)
            throw InvalidOperationException(u"no window"_s);
        QStringList captions;
        for (const DialogOption& option : options)
            captions.append(option.Caption);
        Shown.append(title + u'|' + message + u'|' + captions.join(u','));
        Options = options;
        // Each dialog needs a new source, as a completed one cannot be set again. An unanswered
        // dialog before it can then no longer be answered.
        answer_ = {};
        return answer_.GetTask();
    }

    void Answer(std::optional<DialogOption> option) { answer_.SetResult(std::move(option)); }

    bool Fails = false;
    QStringList Shown;
    QList<DialogOption> Options;

private:
    TaskCompletionSource<std::optional<DialogOption>> answer_;
};

} // namespace Korvid
