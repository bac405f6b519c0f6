#pragma once

namespace Korvid {

/// How a page offers its quick actions.
enum class QuickActionBarBehavior {
    /// A floating action button in the footer.
    ForceFAB = 0,
    /// The bar on the desktop.
    OSDependent = 1,
    /// The bar where the window has room for it.
    ScreenSizeDependent = 2,
    /// The bar where there is room, and the button as well.
    TestMode = 3,
    Default = ForceFAB,
};

/// The switches of the client that scripts set at run time and a launch switch may override. Belongs to the UI
/// thread.
class IApplicationConfiguration {
public:
    virtual ~IApplicationConfiguration() = default;

    virtual bool IsQuickActionBarEnabled() const = 0;
    virtual bool IsFloatingActionButtonEnabled() const = 0;
    /// Readers take it up at their next read.
    virtual void SetActionBarBehavior(QuickActionBarBehavior behavior) = 0;
    /// Whether two elements of a list with one id are reported.
    virtual bool IsVerifyDuplicatedIdsSettingEnabled() const = 0;
    /// Where the launch switch "verifyDuplicatedIds" was given, it holds in place of `value`.
    virtual void SetVerifyDuplicatedIdsSetting(bool value) = 0;
    /// Back to the state of a start: the floating action button, and no check of ids until a script sets one.
    virtual void Reset() = 0;
};

} // namespace Korvid
