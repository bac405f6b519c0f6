#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/commands/ICommand.h"
#include "ui/controls/tags/ColoredIcon.h"

namespace Korvid {

class IJsObject;

/// A tag as a script describes it: `{id, caption, colorStyle, icon, actionAsync}`. A colour style that is missing or
/// unknown is Neutral. Belongs to the UI thread.
class TagModel : public ColoredIcon, public IIdentifiable {
    /// Null when the script gave none.
    STORED_VALUE(QString, Id)
    STORED_VALUE(QString, Caption)
    /// Runs the script's function while input is blocked; null without one. Each update makes a new one.
    STORED_VALUE(std::shared_ptr<ICommand>, Command)

public:
    TagModel() = default;
    explicit TagModel(const IJsObject& props) { Update(props); }

    void Update(const IJsObject& props);
};

} // namespace Korvid
