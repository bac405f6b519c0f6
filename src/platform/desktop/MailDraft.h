#pragma once

#include <QList>
#include <QStringList>

class QIODevice;

namespace Korvid {

struct MailRecipient {
    QString Address;
    QString DisplayName = {};

    /// Throws ArgumentException for an address that would change the headers of the message that it goes into.
    static void CheckAddress(const QString& address);
};

/// A mail for the user to finish and send. A plain value.
struct MailDraft {
    QString Subject = {};
    /// Plain text.
    QString Body = {};
    QList<MailRecipient> To = {};
    QList<MailRecipient> Cc = {};
    QStringList AttachmentPaths = {};

    /// Writes the draft as an unsent MIME message (an ".eml" file). Throws ArgumentException for an address that would
    /// change the message's headers, and IOException.
    void WriteTo(QIODevice& target) const;
};

} // namespace Korvid
