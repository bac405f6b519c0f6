#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"

#include <functional>

namespace Korvid {

/// A text button that code creates: a caption, a colour style and an action. Belongs to the UI thread.
class TextButtonModel : public ObservableObject {
public:
    using Action = std::function<Task<>()>;

    /// `Command` becomes `action` followed by `ActionPerformed`.
    TextButtonModel(QString text, Action action);

    /// For an action that reports its own failure and so completes either way: it answers whether it ran through,
    /// and `ActionPerformed` follows only then.
    static std::shared_ptr<TextButtonModel> Answering(QString text, std::function<Task<bool>()> action);

    /// Not raised when the action fails.
    Event<> ActionPerformed;

    STORED_VALUE(QString, Text)
    STORED_VALUE(Action, Command)
    STORED_VALUE(Korvid::ColorStyle, NormalBackgroundColor, Korvid::ColorStyle::Primary)
    STORED_VALUE(Korvid::ColorStyle, PressedBackgroundColor, Korvid::ColorStyle::Primary)
    STORED_VALUE(Korvid::ColorStyle, ColorStyle, Korvid::ColorStyle::Primary)

    Task<> PerformAsync(Action action);
    Task<> PerformAnsweringAsync(std::function<Task<bool>()> action);
};

} // namespace Korvid
