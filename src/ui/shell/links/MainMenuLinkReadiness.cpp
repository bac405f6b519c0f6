/*
 * Derives link readiness from two flags of the main menu; the observation evaluates the same
 * `IsReady` that callers ask, so event and answer follow one condition.
 */
#include "ui/shell/links/MainMenuLinkReadiness.h"

#include "framework/observables/Observe.h"
#include "ui/shell/menu/MainMenu.h"

namespace Korvid {

MainMenuLinkReadiness::MainMenuLinkReadiness(std::shared_ptr<MainMenu> menu) : menu_(std::move(menu)) {
    subscriptions_ += Observe([this] { return IsReady(); }, [this](bool isReady) { ReadyChanged.Raise(isReady); });
}

bool MainMenuLinkReadiness::IsReady() const {
    thread_.Check();
    return menu_->IsEnabled() && menu_->HasOpenedInitialEntry();
}

} // namespace Korvid
