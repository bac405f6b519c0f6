#include "ui/elements/sync_state/SyncStateElementModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

std::shared_ptr<TitleWithIconModel> SmallTitle(QString caption, QString icon) {
    auto title = Make<TitleWithIconModel>(std::move(caption), std::move(icon));
    title->FontSize = Service::DeviceConfiguration->SmallText();
    return title;
}

} // namespace

SyncStateElementModel::SyncStateElementModel(QString heading, QString icon, QString description) {
    SetTexts(std::move(heading), std::move(icon), std::move(description));
}

void SyncStateElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString heading, icon, description;
    props.GetProperties("heading", heading, "icon", icon, "description", description);
    SetTexts(std::move(heading), std::move(icon), std::move(description));
}

void SyncStateElementModel::SetTexts(QString heading, QString icon, QString description) {
    const ChangeBatch batch;
    if (const auto current = Heading())
        current->Update(std::move(heading), std::move(icon), {}, nullptr);
    else
        SetHeading(SmallTitle(std::move(heading), std::move(icon)));
    SetDescription(std::move(description));
}

SyncStateElementModel::State SyncStateElementModel::StateOf(const ModificationBlockList& blocks) {
    const State synced{Texts::General("SyncStateElementModel_GetModels_Synced"), Icon::CheckSmall, std::nullopt};
    if (blocks.empty() || !blocks.front())
        return synced;
    const auto waiting = [](const char* key) { return State{Texts::General(key), Icon::ClockSmall, std::nullopt}; };
    const IModificationBlock& first = *blocks.front();
    switch (first.Status()) {
    case ModificationBlockStatus::Open:
        return waiting("SyncStateElementModel_GetModels_Pending");
    case ModificationBlockStatus::Locked:
        return waiting("SyncStateElementModel_GetModels_Locked");
    case ModificationBlockStatus::Transferred:
        return synced;
    case ModificationBlockStatus::Failed: {
        // It goes again with the next synchronization, so it is pending; the box says why it failed.
        State failed = waiting("SyncStateElementModel_GetModels_Pending");
        failed.ErrorMessage = first.Message();
        return failed;
    }
    case ModificationBlockStatus::Blocked:
        return waiting("SyncStateElementModel_GetModels_Blocked");
    case ModificationBlockStatus::Unknown:
        break;
    }
    return {};
}

std::shared_ptr<NotificationGeneralElementModel> SyncStateElementModel::ErrorNotification() const {
    const auto message = CurrentState().ErrorMessage;
    if (!message)
        return nullptr;
    return Make<NotificationGeneralElementModel>(Texts::General("SyncStateElementModel_GetModels_Error"), u"danger"_s,
                                                 QString(Icon::ErrorSmall), Value(*message), false);
}

} // namespace Korvid
