#pragma once

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "framework/support/TypeName.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"

#include <memory>
#include <vector>

namespace Korvid::JsListUtils {

/// The ids that several models share, each with the positions where it occurs, in the order in which they first
/// occur. Models without an id count for none.
template <class Models>
QList<std::pair<QString, QList<qsizetype>>> DuplicateIds(const Models& models) {
    QList<std::pair<QString, QList<qsizetype>>> positions;
    for (qsizetype index = 0; index < qsizetype(models.size()); ++index) {
        const QString id = models[index] ? models[index]->Id() : QString();
        if (id.isNull())
            continue;
        const auto entry = std::ranges::find(positions, id, &std::pair<QString, QList<qsizetype>>::first);
        if (entry == positions.end())
            positions.append({id, {index}});
        else
            entry->second.append(index);
    }
    positions.removeIf([](const auto& entry) { return entry.second.size() < 2; });
    return positions;
}

/// Throws JsApiInvalidUsageException for models that share an id, where the application's configuration asks for
/// that check; it is off while there is no configuration.
template <class Models>
void VerifyDuplicateIds(const Models& models) {
    using Model = typename Models::value_type::element_type;
    if (!Service::ApplicationConfiguration.IsSet() ||
        !Service::ApplicationConfiguration->IsVerifyDuplicatedIdsSettingEnabled())
        return;
    const auto duplicates = DuplicateIds(models);
    if (duplicates.isEmpty())
        return;
    QString message = u"Id duplicates were detected while creating models of type <"_s +
                      Quillmark::ShortTypeName(typeid(Model)) + u">: \n"_s;
    for (const auto& [id, positions] : duplicates) {
        QStringList numbers;
        for (const qsizetype position : positions)
            numbers.append(QString::number(position));
        message += u"Id '"_s + id + u"' was found at elements' positions "_s + numbers.join(u',') + u". \n"_s;
    }
    throw JsApiInvalidUsageException(message);
}

/// The models for a script's array, the list member `member` such as a control's "tags", in the array's order. An entry
/// whose `id` is that of a current model not taken yet updates that model and keeps it, so that its views stay; any
/// other entry, also one without `id`, gets a new model from `create`. Anything but an array gives no models, and
/// ScriptLists::Read names it in the log. Models that share an id are refused as VerifyDuplicateIds says. For the
/// thread that updates the models.
///
/// `Model` has `QString Id()`; `create` takes a `const IJsObject&`, and `update` a `Model&` and the entry.
template <class Model, class Create, class Update>
std::vector<std::shared_ptr<Model>> CheckAndReturn(const Value& array, const QString& member,
                                                   const std::vector<std::shared_ptr<Model>>& current,
                                                   const Create& create, const Update& update) {
    std::vector<std::shared_ptr<Model>> models;
    std::vector<bool> taken(current.size());
    for (const Value& entry : ScriptLists::Read(array, member)) {
        const JsObjectPtr props = AsJsObject(entry);
        if (!props)
            throw JsApiInvalidUsageException("An entry of the list is no object.");
        const QString id = props->GetOr("id", QString());
        std::shared_ptr<Model> model;
        for (size_t index = 0; !id.isNull() && index < current.size() && !model; ++index) {
            if (!taken[index] && current[index]->Id() == id) {
                taken[index] = true;
                model = current[index];
            }
        }
        if (model)
            update(*model, *props);
        else
            model = create(*props);
        models.push_back(std::move(model));
    }
    VerifyDuplicateIds(models);
    return models;
}

/// For a `Model` that has `void Update(const IJsObject&)`.
template <class Model, class Create>
std::vector<std::shared_ptr<Model>> CheckAndReturn(const Value& array, const QString& member,
                                                   const std::vector<std::shared_ptr<Model>>& current,
                                                   const Create& create) {
    return CheckAndReturn<Model>(array, member, current, create,
                                 [](Model& model, const IJsObject& props) { model.Update(props); });
}

/// The same for the member `member` of `owner`.
template <class Model, class... Functions>
std::vector<std::shared_ptr<Model>> CheckAndReturn(const IJsObject& owner, const char* member,
                                                   const std::vector<std::shared_ptr<Model>>& current,
                                                   const Functions&... functions) {
    return CheckAndReturn<Model>(ScriptLists::ListMember(owner, member), QString::fromUtf8(member), current,
                                 functions...);
}

} // namespace Korvid::JsListUtils
