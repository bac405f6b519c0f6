#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "framework/tasks/NewestWins.h"
#include "ui/web/HybridWebView.h"

namespace Korvid {

/// A web view whose page is a viewer for one local file: after the load, a function of the page gets an address from
/// which it can fetch that file and no other. Belongs to the UI thread.
///
///     HybridWebViewWithFileLoading {
///         functionName: "openSimpleUrl"
///         contentType: "application/pdf"
///         fileUri: root.viewModel.FilePath
///     }
class HybridWebViewWithFileLoading : public HybridWebView {
    Q_OBJECT
    QML_ELEMENT
    /// The file's path. A new one is handed to the page at once if it has loaded, and after the next completed load.
    VIEW_WRITABLE_PROPERTY(QString, fileUri, FileUri, SetFileUri, NOTIFY fileUriChanged)
    Q_PROPERTY(QString contentType MEMBER contentType_ NOTIFY viewerChanged)
    /// The page function of this kind of viewer.
    Q_PROPERTY(QString functionName MEMBER functionName_ NOTIFY viewerChanged)
    /// Takes the place of `functionName`. "loadText" gets the file's text instead of its address.
    Q_PROPERTY(QString jsFunctionName MEMBER jsFunctionName_ NOTIFY viewerChanged)

public:
    using HybridWebView::HybridWebView;

    QString FileUri() const { return fileUri_; }
    void SetFileUri(const QString& path);

    /// Hands the file to the page now.
    VIEW_INVOKABLE(void, ShowFile, (), Detach(ShowFileAsync(fileUri_)))

Q_SIGNALS:
    void fileUriChanged();
    void viewerChanged();

protected:
    void OnLoadFinished(const QUrl& uri) override;
    std::optional<LocalContent::Response> OnFileRequested(const QString& path) override;

private:
    Task<> ShowFileAsync(QString path);

    QString fileUri_;
    QString contentType_;
    QString functionName_;
    QString jsFunctionName_;
    bool isFilePending_ = false;
    bool hasLoaded_ = false;
    /// The page gets the file of the latest request only, also when an older read of it ends later; a new file or the
    /// view's end overtakes them all.
    NewestWins showings_;
};

} // namespace Korvid
