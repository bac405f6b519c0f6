#pragma once

#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QStringList>

namespace Korvid {

class IViewServices;

/// For support and tests: with the launch switch "showArguments" set to true, a snackbar lists the launch switches
/// after the start and after every resume. Belongs to the UI thread.
class ShowArguments : public IApplicationEventReceiver {
public:
    static constexpr auto ArgumentName = "showArguments";

    explicit ShowArguments(std::shared_ptr<IViewServices> views);

    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;
    void NotifyApplicationResumed() override;

private:
    void ShowArgumentsDialog();

    const std::shared_ptr<IViewServices> views_;
    bool isInitialized_ = false;
    bool isRunning_ = false;
    /// "name value" of every switch, as they were parsed.
    QStringList commandLineArguments_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
