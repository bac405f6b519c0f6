#pragma once

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/objects/IJsObject.h"

#include <memory>
#include <vector>

namespace Korvid::JsListUtils {

/// The models for a script's array, such as a control's tags, in the array's order. An entry whose `id` is that of a
/// current model not taken yet updates that model and keeps it, so that its views stay; any other entry, also one
/// without `id`, gets a new model from `create`. Anything but an array gives no models. For the thread that updates
/// the models.
///
/// `Model` has `QString Id()`; `create` takes a `const IJsObject&`, and `update` a `Model&` and the entry.
template <class Model, class Create, class Update>
std::vector<std::shared_ptr<Model>> CheckAndReturn(const Value& array,
                                                   const std::vector<std::shared_ptr<Model>>& current,
                                                   const Create& create, const Update& update) {
    std::vector<std::shared_ptr<Model>> models;
    const JsObjectPtr entries = AsJsObject(array);
    if (!entries || !entries->IsArray())
        return models;
    std::vector<bool> taken(current.size());
    for (const Value& entry : entries->ToArray()) {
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
    return models;
}

/// For a `Model` that has `void Update(const IJsObject&)`.
template <class Model, class Create>
std::vector<std::shared_ptr<Model>>
CheckAndReturn(const Value& array, const std::vector<std::shared_ptr<Model>>& current, const Create& create) {
    return CheckAndReturn<Model>(array, current, create,
                                 [](Model& model, const IJsObject& props) { model.Update(props); });
}

} // namespace Korvid::JsListUtils
