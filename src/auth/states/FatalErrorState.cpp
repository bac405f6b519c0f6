#include "auth/states/FatalErrorState.h"

#include "auth/login/ILoginScreens.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "foundation/texts/Texts.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory> FatalErrorState::ExecuteStateEntryActionAsync(CancellationToken token) {
    // Without a retry button the screen stays until the logout, which it offers, leaves this state.
    Detach(Owner().Screens().ShowErrorAsync(
        {.Banner = banner_.value_or(QString()),
         .Header = header_.value_or(Texts::General("FatalErrorState_Header")),
         .Description = description_.value_or(Texts::General("FatalErrorState_Description")),
         .IsLogoutButtonVisible = true},
        token));
    return ToAsync(None());
}

} // namespace Korvid
