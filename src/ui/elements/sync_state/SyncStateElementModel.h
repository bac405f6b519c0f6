#pragma once

#include "database/facades/IDatabaseManagerModificationStatus.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/notification/NotificationModelBase.h"

namespace Korvid {

/// Where the local changes of one piece of business data are: a heading with an icon, a text, an error box when their
/// transfer failed, and a footer with the state and a time. Only the first of the modification blocks counts. No
/// keyword makes one: its host builds it, hands it the blocks and the time, and places it in a slot. Belongs to the
/// UI thread.
class SyncStateElementModel : public ElementModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Heading)
    STORED_VALUE(QString, Description)
    /// Empty until the host sets one.
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, SyncTimestamp, Make<TitleWithIconModel>(QString(), QString()))
    /// The blocks keep their own states observable, so the element follows them.
    STORED_VALUE(ModificationBlockList, Blocks)

public:
    /// The state's caption and icon, both empty for a first block in an unknown state, and the message of a failed one.
    struct State {
        QString Caption;
        QString Icon;
        std::optional<QString> ErrorMessage;
    };

    SyncStateElementModel() = default;
    SyncStateElementModel(QString heading, QString icon, QString description);

    /// Reads `{heading, icon, description}`; the heading model stays the same one.
    void Update(const IJsObject& props, const IJsObject& children) override;

    static State StateOf(const ModificationBlockList& blocks);
    State CurrentState() const { return StateOf(Blocks()); }
    /// A tinted danger box titled "Error" with the failed block's message; null unless the first block failed.
    std::shared_ptr<NotificationGeneralElementModel> ErrorNotification() const;

private:
    void SetTexts(QString heading, QString icon, QString description);
};

} // namespace Korvid
