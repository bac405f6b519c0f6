#pragma once

#include "foundation/colors/ColorStyle.h"
#include "foundation/records/IIdentifiable.h"
#include "framework/commands/ICommand.h"
#include "framework/commands/SingleRun.h"
#include "ui/controls/image_button/ButtonAction.h"

namespace Korvid {

/// An icon with an optional caption and an action. A new one is invisible. Belongs to the UI thread.
class ImageButtonExModel : public ObservableObject, public IIdentifiable {
    STORED_VALUE(QString, Id)
    /// A resource name or a stock key.
    STORED_VALUE(QString, Source)
    /// Used in place of `ActionAsync` when it is set.
    STORED_VALUE(std::shared_ptr<ICommand>, Command)
    STORED_VALUE(QString, Caption)
    STORED_VALUE(ButtonAction, ActionAsync)
    STORED_VALUE(Korvid::ColorStyle, ColorStyle, Korvid::ColorStyle::Primary)
    STORED_VALUE(Korvid::ApplicationStyle, ApplicationStyle, Korvid::ApplicationStyle::Neutral_Intensity600)
    STORED_VALUE(bool, IsVisible)
    STORED_VALUE(bool, IsTinted)
    STORED_VALUE(bool, IsEnabled, true)

public:
    /// Runs `ActionAsync` unless a run is in progress. That is kept here because a page update replaces the action, and
    /// possibly the view-model, while the user can still tap.
    Task<> RunActionAsync(QQuickItem* view);

    /// The same icon, caption, id and action.
    bool Equals(const ImageButtonExModel& other) const;
    /// For recognizing a button whose action a page update has created anew.
    bool EqualsWithoutAction(const ImageButtonExModel& other) const;

private:
    SingleRun run_;
};

/// Of the icon, caption and id as they are now, so that equal models hash alike.
std::size_t qHash(const ImageButtonExModel& model, std::size_t seed = 0);

} // namespace Korvid
