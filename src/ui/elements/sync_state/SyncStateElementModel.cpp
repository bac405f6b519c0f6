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

SyncStateElementModel::SyncStateElementModel(const IJsObject& props, const IJsObject& context) {
    Update(props, context);
}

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

SyncStateElementModel::Models SyncStateElementModel::GetModels(const ModificationBlockList& blocks) {
    const auto state = [](const char* key, QLatin1StringView icon) {
        return SmallTitle(Texts::General(key), QString(icon));
    };
    if (blocks.empty() || !blocks.front())
        return {state("SyncStateElementModel_GetModels_Synced", Icon::CheckSmall), nullptr};
    const IModificationBlock& first = *blocks.front();
    switch (first.Status()) {
    case ModificationBlockStatus::Open:
        return {state("SyncStateElementModel_GetModels_Pending", Icon::ClockSmall), nullptr};
    case ModificationBlockStatus::Locked:
        return {state("SyncStateElementModel_GetModels_Locked", Icon::ClockSmall), nullptr};
    case ModificationBlockStatus::Transferred:
        return {state("SyncStateElementModel_GetModels_Synced", Icon::CheckSmall), nullptr};
    case ModificationBlockStatus::Failed:
        // It goes again with the next synchronization, so it is pending; the box says why it failed.
        return {state("SyncStateElementModel_GetModels_Pending", Icon::ClockSmall),
                Make<NotificationGeneralElementModel>(Texts::General("SyncStateElementModel_GetModels_Error"),
                                                      u"danger"_s, QString(Icon::ErrorSmall), Value(first.Message()),
                                                      false)};
    case ModificationBlockStatus::Blocked:
        return {state("SyncStateElementModel_GetModels_Blocked", Icon::ClockSmall), nullptr};
    case ModificationBlockStatus::Unknown:
        break;
    }
    return {};
}

} // namespace Korvid
