#pragma once

namespace Korvid {

/// Connects the edit that has the focus with the edit toolbar. Every getter is observable, and a click without a
/// focused edit does nothing. Belongs to the UI thread.
class IEditService {
public:
    virtual ~IEditService() = default;

    /// The edit wants the toolbar's buttons.
    virtual bool IsToolbarVisible() const = 0;
    virtual bool IsClearButtonVisible() const = 0;
    /// The edit holds text.
    virtual bool IsClearButtonActive() const = 0;
    /// The edit can switch the sign of its number.
    virtual bool IsToggleVisible() const = 0;
    /// The edit's latest validation result is valid.
    virtual bool DoneButtonEnabled() const = 0;

    virtual void ClearButtonClicked() = 0;
    virtual void ToggleButtonClicked() = 0;
    virtual void DoneButtonClicked() = 0;
    virtual void CancelButtonClicked() = 0;
};

} // namespace Korvid
