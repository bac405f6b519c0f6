#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/Task.h"

namespace Quillmark {

/// The commits of the user's input that are under way across the process: an edit that the user has left while its
/// validation or its script still takes the value (and saves it), a burst of clicks whose commit is still held back.
/// What has to judge all that the user entered, such as the logout's look for unsent changes, waits for them first.
/// Any thread.
class DueCommits {
public:
    /// The commit counts as under way until the subscription ends.
    static Subscription Begin();
    /// Completes once none is under way; fails when `token` is cancelled first.
    static Task<> SettledAsync(const CancellationToken& token = {});
};

} // namespace Quillmark
