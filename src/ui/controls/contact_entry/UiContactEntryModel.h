#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/commands/ICommand.h"
#include "framework/commands/SingleRun.h"
#include "framework/tasks/Task.h"
#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/controls/tags/TagModel.h"
#include "ui/theme/images/ImageExModel.h"

namespace Korvid {

class IJsObject;

using TagModels = std::vector<std::shared_ptr<TagModel>>;

/// One contact in a row: an avatar made from a name, a mark beside it, texts and tags, and the script's action for a
/// tap. A script describes it as `{id, avatar, caption, description, subDescription, tags, mark, actionAsync}`.
/// Belongs to the UI thread.
class UiContactEntryModel : public ObservableObject, public IIdentifiable {
    STORED_VALUE(QString, Id, u""_s)
    STORED_VALUE(QString, Caption, u""_s)
    STORED_VALUE(QString, Description)
    /// The initials of the avatar text, or "?" where it has none. An update announces only that: the raw text never
    /// passes through it on the way, where a view might show a whole name in the little circle.
    STORED_VALUE(QString, Avatar, u""_s)
    STORED_VALUE(QString, SubDescription)
    STORED_VALUE(Korvid::ColorStyle, AvatarColor, DefaultAvatarColor)
    /// A small icon at the avatar's lower right; null for none.
    STORED_VALUE(std::shared_ptr<ImageExModel>, Mark)
    /// Those of an earlier update are kept by their ids.
    STORED_VALUE(TagModels, Tags)
    /// Null where a tap does nothing. A failure goes to the error page. Each update makes a new one, but a tap while
    /// the action runs starts nothing, also after an update.
    STORED_VALUE(std::shared_ptr<ICommand>, ActionAsync)

public:
    static constexpr ColorStyle DefaultAvatarColor = ColorStyle::Danger;

    UiContactEntryModel() = default;
    explicit UiContactEntryModel(const IJsObject& props) { Update(props); }
    virtual ~UiContactEntryModel() = default;

    /// Shared by everyone, so never change it.
    static std::shared_ptr<UiContactEntryModel> Empty();

    /// Throws JsApiInvalidUsageException for a mark without a colour style of that name.
    virtual void Update(const IJsObject& props);

    /// Text that gives no initials shows a red "?", and is logged.
    void SetAvatarFrom(const QString& text);

private:
    Task<> RunActionAsync(std::shared_ptr<IJsObject> action);

    SingleRun run_;
};

using ImageButtonModels = std::vector<std::shared_ptr<ImageButtonExModel>>;

/// A contact entry with round buttons for the script's `actions`, made anew on each update.
class UiContactEntryWithActionsModel : public UiContactEntryModel {
    STORED_VALUE(ImageButtonModels, Actions)

public:
    explicit UiContactEntryWithActionsModel(const IJsObject& props) { Update(props); }

    void Update(const IJsObject& props) override;
};

} // namespace Korvid
