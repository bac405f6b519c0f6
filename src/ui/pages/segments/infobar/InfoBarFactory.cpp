/*
 * Reads, applies and presents a tab's info bar in separate steps. ReadInfoBar checks the props
 * without touching a model, ApplyInfoBar brings a model in line with the result, and
 * GetInfoBarViewModel wraps that model for the view.
 */
#include "ui/pages/segments/infobar/InfoBarFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/segments/infobar/InfoBarType.h"
#include "ui/pages/segments/infobar/InfoListViewModel.h"

namespace Korvid::InfoBarFactory {

std::optional<QList<PropertiesModel::RowDefinition>> ReadInfoBar(const JsObjectPtr& props) {
    if (!props)
        return std::nullopt;
    // A missing `type` reads as null text, which matches no keyword and so throws like a wrong
    // one.
    const std::optional<InfoBarType> type = ParseInfoBarType(props->GetOr("type", QString()));
    if (!type)
        throw JsApiInvalidUsageException(u"Not valid InfoBar type given."_s);
    // A kind without its case here does not compile.
    switch (*type) {
    case InfoBarType::List:
        return InfoListModel::Read(*props);
    }
    Q_UNREACHABLE();
}

std::shared_ptr<IInfoBarModel> ApplyInfoBar(const std::optional<QList<PropertiesModel::RowDefinition>>& definition,
                                            std::shared_ptr<IInfoBarModel> current) {
    if (!definition)
        return nullptr;
    // The cast also gives null for a null `current`, so one test covers both a first info bar and
    // one of another kind.
    auto list = std::dynamic_pointer_cast<InfoListModel>(current);
    if (!list)
        list = Make<InfoListModel>();
    list->Apply(*definition);
    return list;
}

std::shared_ptr<IInfoBarModel> CreateOrUpdateInfoBarModel(const JsObjectPtr& props,
                                                          std::shared_ptr<IInfoBarModel> current) {
    // If the read throws, nothing has been applied and the caller's model keeps its rows.
    return ApplyInfoBar(ReadInfoBar(props), std::move(current));
}

std::shared_ptr<IInfoBarViewModel> GetInfoBarViewModel(const std::shared_ptr<IInfoBarModel>& model) {
    if (!model)
        return nullptr;
    if (const auto list = std::dynamic_pointer_cast<InfoListModel>(model))
        return Make<InfoListViewModel>(list);
    throw NotSupportedException(u"IInfoBarModel of type infoBarModel is not supported!"_s);
}

} // namespace Korvid::InfoBarFactory
