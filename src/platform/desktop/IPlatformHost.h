#pragma once

#include "framework/tasks/Task.h"
#include "platform/desktop/ShareTarget.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace Korvid {

struct FilePickerOptions {
    /// Extensions with their dot, such as ".pdf", or the single entry "*".
    QStringList FileTypeFilter;
    /// Empty for the picker's own text.
    QString CommitButtonText;
    QString StartFolder;
};

/// What the platform services need of the views, the sign-in and the usage tracking. Always called on the UI thread.
class IPlatformHost {
public:
    virtual ~IPlatformHost() = default;

    virtual void ShowSnackbar(const QString& text) = 0;
    /// Shows the file picker; nothing when it is cancelled.
    virtual Task<std::optional<QUrl>> PickFileAsync(FilePickerOptions options) = 0;
    /// An address that signs the browser in and then leads to `url`.
    virtual Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString url) = 0;
    virtual void TrackExternalApp(const QString& name) = 0;
    /// Asks how to share the file `title`; nothing when the user cancels.
    virtual Task<std::optional<ShareTarget>> ChooseShareTargetAsync(QString title) = 0;
    /// Ends once the file has been handed over that way, or the user cancelled the desktop's dialog for it.
    virtual Task<> ShareFileAsync(ShareTarget target, QString path, QString title) = 0;
};

} // namespace Korvid
