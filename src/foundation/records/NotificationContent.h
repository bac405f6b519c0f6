#pragma once

#include <QList>
#include <QString>

namespace Korvid {

// In each of these, `HandlerName` names the handler that is called with `Data`.

struct NotificationButton {
    /// The resource name of an icon.
    QString Icon;
    QString Label;
    QString HandlerName;
    QString Data;
};

/// What a tap on a notification's body calls.
struct NotificationTapActionContainer {
    QString HandlerName;
    QString Data;
};

/// What a reply that equals `Match` calls.
struct ConversationOption {
    QString Match;
    QString HandlerName;
    QString Data;
};

/// A notification that accepts a reply.
struct ConversationDataContainer {
    QString HandlerName;
    QString Data;
    QString Title;
    QString Description;
    QString ReplyFailedMessage;
    QList<ConversationOption> Options;
};

} // namespace Korvid
