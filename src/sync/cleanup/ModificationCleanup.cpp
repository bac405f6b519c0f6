/*
 * Deletes all local modifications at the user's request and reports success or failure in an
 * alert.
 */
#include "sync/cleanup/ModificationCleanup.h"

#include "database/facades/IDatabaseManagerDevelopment.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "sync/cleanup/ICleanupAlerts.h"

namespace Korvid {

ModificationCleanup::ModificationCleanup(std::shared_ptr<IDatabaseManagerDevelopment> database,
                                         Deferred<ICleanupAlerts> alerts)
    : database_(std::move(database)), alerts_(std::move(alerts)) {}

Task<> ModificationCleanup::ShowDialogAsync() {
    thread_.Check();
    const QString title = Texts::General("ModificationCleanup_ShowDialogAsync_Modification_Cleanup");
    // Carries the error text out of the handler, because C++ does not allow `co_await` inside a
    // `catch` block.
    QString failure;
    try {
        co_await database_->CleanUpAllModificationsAsync();
        // Still inside the `try`: an exception while showing the success alert also ends in the
        // failure alert, although the modifications are already gone by then.
        co_await alerts_()->DisplayAlertAsync(
            title, Texts::General("ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"),
            Texts::General("Alert_GotIt"));
        // Keeps the successful path from running on into the failure alert.
        co_return;
    } catch (...) {
        failure = Texts::General("ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_",
                                 Describe(std::current_exception()));
    }
    Log::LogError("{}", failure);
    co_await alerts_()->DisplayAlertAsync(title, failure,
                                          Texts::General("ModificationCleanup_ShowDialogAsync_try_again"));
}

} // namespace Korvid
