#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/signature/ISignaturePadProvider.h"
#include "ui/dialogs/signature/ISignaturePadView.h"
#include "ui/theme/title_bar/TitleBarButton.h"
#include "ui/web/html/WebUtils.h"

#include <qqmlregistration.h>

namespace Korvid {

enum class SignaturePadStyle { Small, Large };

/// Whether the dialog's accept button sends the drawing or uses it.
enum class SignaturePadAcceptType { Send, Use };

/// What a signature dialog shows of its state, and how it ends: with the drawing (Done), cancelled (the close
/// button), or with neither (the back button). A caller that takes the drawing itself does so before Done closes the
/// dialog; meanwhile nothing else ends it, and a failure keeps it open with the drawing. Belongs to the UI thread.
class SignaturePadViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The surface holds a stroke since it was opened or last cleared.
    STORED_PROPERTY(bool, ButtonsActive, false)
    /// The caller is taking the drawing that Done gave it: what it does cannot be taken back, so the dialog waits.
    STORED_PROPERTY(bool, IsAccepting, false)
    DERIVED_PROPERTY(bool, EnabledButtonsVisible, ButtonsActive())
    DERIVED_PROPERTY(bool, DisabledButtonsVisible, !ButtonsActive())
    STORED_VALUE(SignaturePadStyle, Style, SignaturePadStyle::Small)
    /// "Small" or "Large", which the page's look follows.
    DERIVED_PROPERTY(QString, PadStyle, Style() == SignaturePadStyle::Large ? u"Large"_s : u"Small"_s)
    COMMAND_IF(ClearCommand, ButtonsActive() && !IsAccepting(), Clear())
    COMMAND_IF(SendCommand, ButtonsActive(), SendAsync())
    COMMAND_IF(CloseCommand, !IsAccepting(), CancelAsync())
    /// Clear and Send, or Clear and Done, for a title bar; null until the accept type is set.
    STORED_VALUE(QList<std::shared_ptr<TitleBarButton>>, TitleBarCommands)
    /// The application's style for web content, which follows the theme and text sizes.
    DERIVED_PROPERTY(QString, Css, WebUtils::GetApplicationStyleCss())

public:
    void SetPadStyle(SignaturePadStyle style) { SetStyle(style); }
    void SetView(std::weak_ptr<ISignaturePadView> view) { view_ = std::move(view); }
    void SetAcceptType(SignaturePadAcceptType type);
    /// The caller's step that Done awaits before the dialog closes; none closes it at once.
    void SetAcceptance(SignatureAcceptance accept) { accept_ = std::move(accept); }
    bool SendMode() const { return sendMode_; }
    bool UseMode() const { return useMode_; }

    /// Handed to the dialog; the page does not show it.
    QString Caption;
    bool IsCancelled = false;
    /// The PNG data URL taken by Done.
    QString Signature;

    void Clear();
    Task<> SendAsync();
    Task<> CancelAsync();
    /// Ends the dialog as the back button does: with neither the drawing nor the cancel mark. Nothing while the caller
    /// takes the drawing.
    Task<> CloseAsync();

private:
    std::shared_ptr<ISignaturePadView> View() const;

    std::weak_ptr<ISignaturePadView> view_;
    SignatureAcceptance accept_;
    bool sendMode_ = false;
    bool useMode_ = false;
};

} // namespace Korvid
