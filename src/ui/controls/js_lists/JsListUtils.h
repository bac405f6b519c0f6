#pragma once

#include "foundation/device/IApplicationConfiguration.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "framework/support/TypeName.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"

#include <QHash>

#include <deque>
#include <memory>
#include <vector>

namespace Korvid::JsListUtils {

/// The ids that several models share, each with the positions where it occurs, in the order in which they first
/// occur. Models without an id count for none.
template <class Models>
QList<std::pair<QString, QList<qsizetype>>> DuplicateIds(const Models& models) {
    QList<std::pair<QString, QList<qsizetype>>> positions;
    // Lists run to many thousands of entries: each id is looked up, not searched for.
    QHash<QString, qsizetype> entryOfId;
    for (qsizetype index = 0; index < qsizetype(models.size()); ++index) {
        const QString id = models[index] ? models[index]->Id() : QString();
        if (id.isNull())
            continue;
        if (const auto entry = entryOfId.constFind(id); entry != entryOfId.cend()) {
            positions[*entry].second.append(index);
        } else {
            entryOfId.insert(id, positions.size());
            positions.append({id, {index}});
        }
    }
    positions.removeIf([](const auto& entry) { return entry.second.size() < 2; });
    return positions;
}

/// Throws JsApiInvalidUsageException for models that share an id, whatever the configuration says; models without an
/// id share none.
template <class Models>
void RefuseDuplicateIds(const Models& models) {
    using Model = typename Models::value_type::element_type;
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

/// A failure while an entry of a script's list made or updated its model, said of that entry: "In 'contacts[2]': ...".
/// The entries of nested lists join their places, as in "contacts[2].tags[0]".
class ListEntryException : public JsApiInvalidUsageException {
public:
    ListEntryException(QString place, QString message, std::exception_ptr inner = nullptr)
        : JsApiInvalidUsageException(u"In '"_s + place + u"': "_s + message, std::move(inner)),
          place_(std::move(place)),
          bare_(std::move(message)) {}

    ListEntryException Within(const QString& path) const { return {path + u'.' + place_, bare_, InnerException()}; }

private:
    QString place_;
    QString bare_;
};

/// Runs `apply`, which makes or updates the model of the entry at `place`, so that what the entry got wrong names it
/// as well as its key. Cancellation and the failures of our own code pass unchanged.
template <class Apply>
decltype(auto) ForEntry(const QString& place, const Apply& apply) {
    try {
        return apply();
    } catch (const ScriptOptionException& refusal) {
        throw refusal.Within(place);
    } catch (const ListEntryException& failure) {
        throw failure.Within(place);
    } catch (const JsApiInvalidUsageException& failure) {
        throw ListEntryException(place, failure.Message(), std::current_exception());
    } catch (const ArgumentException& failure) {
        throw ListEntryException(place, failure.Message(), std::current_exception());
    } catch (const InvalidCastException& failure) {
        throw ListEntryException(place, failure.Message(), std::current_exception());
    }
}

/// RefuseDuplicateIds, where the application's configuration asks for that check; it is off while there is no
/// configuration.
template <class Models>
void VerifyDuplicateIds(const Models& models) {
    if (Service::ApplicationConfiguration.IsSet() &&
        Service::ApplicationConfiguration->IsVerifyDuplicatedIdsSettingEnabled())
        RefuseDuplicateIds(models);
}

/// The models for a script's array, the list member `member` such as a control's "tags", in the array's order. An entry
/// whose `id` is that of a current model not taken yet updates that model and keeps it, so that its views stay; any
/// other entry, also one without `id`, gets a new model from `create`; a null or undefined entry gets none. Anything
/// but an array gives no models, and ScriptLists::Read names it in the log; an entry that is no object, or whose model
/// refuses it, fails the whole list with an error that names the entry, as in "tags[2]". Models that share an id are
/// refused as VerifyDuplicateIds says. A list that fails changes no current model. For the thread that updates the
/// models.
///
/// `Model` has `QString Id()`; `create` takes a `const IJsObject&`, and `update` a `Model&` and the entry.
template <class Model, class Create, class Update>
std::vector<std::shared_ptr<Model>> CheckAndReturn(const Value& array, const QString& member,
                                                   const std::vector<std::shared_ptr<Model>>& current,
                                                   const Create& create, const Update& update) {
    std::vector<std::shared_ptr<Model>> models;
    // The current models of each id that no entry has taken yet, first one first: a render of a list of many thousands
    // finds each in one look-up; a search per entry would hold the UI thread for seconds.
    QHash<QString, std::deque<size_t>> untaken;
    for (size_t index = 0; index < current.size(); ++index)
        untaken[current[index]->Id()].push_back(index);
    const ValueList entries = ScriptLists::Read(array, member);
    // The entries that a current model takes: their place in the script's array, their model's in the result, and
    // their props, for the updates at the end.
    struct Kept {
        QString Place;
        size_t Index;
        JsObjectPtr Props;
    };
    std::vector<Kept> kept;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        // A null entry stands for none, as a script gives where it leaves an entry out by a condition.
        if (entries[position].IsNullOrUndefined())
            continue;
        const QString place = member + u'[' + QString::number(position) + u']';
        const JsObjectPtr props = AsJsObject(entries[position]);
        if (!props)
            throw ScriptOptionException::Refusing(place, u"an object"_s, entries[position]);
        const QString id = props->GetOr("id", QString());
        std::shared_ptr<Model> model;
        if (const auto found = id.isNull() ? untaken.end() : untaken.find(id);
            found != untaken.end() && !found->empty()) {
            model = current[found->front()];
            found->pop_front();
        }
        // An entry for a current model is checked on a model of its own, which goes: the current ones change only
        // once every entry has passed, so that a list refused at its last entry leaves the first ones as they were.
        if (model)
            kept.push_back({place, models.size(), props});
        ForEntry(place, [&] {
            std::shared_ptr<Model> made = create(*props);
            if (!model)
                model = std::move(made);
        });
        models.push_back(std::move(model));
    }
    VerifyDuplicateIds(models);
    for (const auto& [place, index, props] : kept)
        ForEntry(place, [&] { update(*models[index], *props); });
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
    return CheckAndReturn<Model>(owner.GetPropertyAsGiven(member), QString::fromUtf8(member), current, functions...);
}

} // namespace Korvid::JsListUtils
