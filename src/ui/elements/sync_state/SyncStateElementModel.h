#pragma once

#include "database/facades/IDatabaseManagerModificationStatus.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/notification/NotificationModelBase.h"

#include <utility>

namespace Korvid {

/// Where the local changes of one piece of business data are: a heading with an icon, a text, an error box when their
/// transfer failed, and a footer with the state and a time. Only the first of the modification blocks counts. No
/// keyword makes one: its host builds it, hands it the blocks and the time, and places it in a slot. Belongs to the
/// UI thread.
class SyncStateElementModel : public ElementModelBase {
public:
    /// The state's caption and icon, and the error box; either may be null.
    using Models = std::pair<std::shared_ptr<TitleWithIconModel>, std::shared_ptr<NotificationGeneralElementModel>>;

private:
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Heading)
    STORED_VALUE(QString, Description)
    /// Empty until the host sets one.
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, SyncTimestamp, Make<TitleWithIconModel>(QString(), QString()))
    /// `SetBlocks` tells of a new list, and the blocks keep their states observable, so a card already shown follows
    /// both.
    STORED_VALUE(ModificationBlockList, Blocks)
    /// Made once per list and state of its first block, so that the two below are the same objects at every read.
    DERIVED_VALUE(Models, CurrentModels, GetModels(Blocks()))
    /// Null for a first block in an unknown state.
    DERIVED_VALUE(std::shared_ptr<TitleWithIconModel>, SyncState, CurrentModels().first)
    /// A tinted danger box titled "Error" with the failed block's message; null unless the first block failed.
    DERIVED_VALUE(std::shared_ptr<NotificationGeneralElementModel>, ErrorNotification, CurrentModels().second)

public:
    /// From a script object `{heading, icon, description}`; the context is not read.
    SyncStateElementModel(const IJsObject& props, const IJsObject& context);
    SyncStateElementModel(QString heading, QString icon, QString description);

    /// Reads `{heading, icon, description}`; the heading model stays the same one.
    void Update(const IJsObject& props, const IJsObject& context) override;

    /// The state of the first block, small, and the box for a failed one. An empty list is synced.
    static Models GetModels(const ModificationBlockList& blocks);

private:
    void SetTexts(QString heading, QString icon, QString description);
};

} // namespace Korvid
