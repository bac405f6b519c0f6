#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "ui/controls/snackbar/SnackbarContainer.h"
#include "ui/web/WebViewSource.h"

#include <QUrl>

#include <qqmlregistration.h>

namespace Korvid {

/// One piece of HTML under a caption, with the application's style sheet and a viewport in its head, the caption as its
/// title where it has none, and a snackbar at its foot. UI thread.
class HtmlViewerViewModel final : public ObservableObject, public ISnackbarContainerView, public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Caption, caption_)
    /// With every "#htmlHeadContent#" replaced by the head, and a title.
    DERIVED_PROPERTY(QString, Content, content_)
    DERIVED_PROPERTY(Korvid::WebViewSource, Source, WebViewSource::FromHtml(content_))
    /// Shown above a modal page, whose close button then pops it rather than going back in the navigation.
    DERIVED_PROPERTY(bool, IsNativeNavigation, isNativeNavigation_)
    STORED_OBJECT(SnackbarContainer, Snackbar, Make<SnackbarContainer>())

public:
    static constexpr auto HeadPlaceholder = "#htmlHeadContent#";

    HtmlViewerViewModel(QString content, QString caption, bool isNativeNavigation = false);

    /// Whether the view must leave the address alone: telephone, message, mail and map links go to the desktop.
    VIEW_INVOKABLE(bool, shouldOverrideUrlLoading, (const QUrl& uri) const, ShouldOverrideUrlLoadingImpl(uri))
    bool ShouldOverrideUrlLoadingImpl(const QUrl& uri) const;

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }

    /// The style sheet and viewport that go into a text's head, as the theme was when the first viewer opened.
    static const QString& HtmlHead();

private:
    const QString caption_;
    const QString content_;
    const bool isNativeNavigation_;
};

} // namespace Korvid
