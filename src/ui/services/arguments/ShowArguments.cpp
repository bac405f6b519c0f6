/*
 * Lists the launch arguments in a snackbar when a switch asks for it. The start stores the list
 * and the switch's state; start and resume then share one method that checks that state.
 */
#include "ui/services/arguments/ShowArguments.h"

#include "foundation/launch/CommandLineArguments.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"

namespace Korvid {

ShowArguments::ShowArguments(std::shared_ptr<IViewServices> views) : views_(std::move(views)) {}

void ShowArguments::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    thread_.Check();
    // Taken before the switch is popped, so the list does not depend on that call.
    commandLineArguments_ = arguments.GetArguments();
    // Anything but "true" leaves it off: a support switch must not stop the start.
    const std::optional<QString> value = arguments.TryPopArgumentValue(QString::fromLatin1(ArgumentName));
    isInitialized_ = value && value->compare(u"true"_s, Qt::CaseInsensitive) == 0;
    ShowArgumentsDialog();
}

void ShowArguments::NotifyApplicationResumed() {
    thread_.Check();
    ShowArgumentsDialog();
}

void ShowArguments::ShowArgumentsDialog() {
    // A call that arrives while ShowSnackbar is still running returns here.
    if (!isInitialized_ || isRunning_)
        return;
    isRunning_ = true;
    views_->ShowSnackbar(Texts::General(u"CommandLineArgumentsTitle"_s) + u'\n' + commandLineArguments_.join(u'\n'),
                         false);
    isRunning_ = false;
}

} // namespace Korvid
