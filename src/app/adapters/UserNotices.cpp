/*
 * Turns an alert into a dialog whose task the caller can await, and a notice into a snackbar with
 * nothing to await.
 */
#include "app/adapters/UserNotices.h"

#include "navigation/IViewServices.h"

namespace Korvid {

Task<> UserNotices::DisplayAlertAsync(QString title, QString message, QString button) {
    return views_->ShowAlertAsync(std::move(title), std::move(message), std::move(button));
}

void UserNotices::ShowNotice(const QString& text) {
    views_->ShowSnackbar(text);
}

} // namespace Korvid
