/*
 * Turns the JSON of a business model into two indexes: the places of each business object's tree,
 * parents before children, and the record types merged over all trees. AddNode fills both while it
 * descends from a root through lookups and relations.
 */
#include "devhub/hub/DataModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace DevHub {

DataModel::DataModel(const QByteArray& json) {
    const QJsonObject objects = QJsonDocument::fromJson(json).object().value("dataModel").toObject();
    for (const QString& name : objects.keys())
        AddNode(objects[name]["root"].toObject(), trees_[name]);
}

const DataModel::RecordType* DataModel::FindType(const QString& name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : &*found;
}

void DataModel::AddNode(const QJsonObject& node, std::vector<Place>& tree) {
    // A node without fields only names the way back to its parent.
    if (!node.contains("fields"))
        return;
    const QString typeName = node["name"].toString();
    const QJsonObject fields = node["fields"].toObject();
    const QJsonObject lookups = node["lookups"].toObject();

    // The reference is valid only until the recursion below appends to the same vector.
    Place& place = tree.emplace_back(typeName.toStdString(), node["hashId"].toString().toStdString());
    // A type met at several places collects the members of all of them, while each place keeps
    // only its own.
    RecordType& type = types_[typeName];
    // A node without a uid field name keeps the one found earlier.
    type.UidField = node["uidFieldName"].toString(type.UidField);
    for (const QString& name : fields.keys()) {
        place.Members.insert(name.toStdString());
        type.Fields.insert(name, fields[name]["type"].toString());
    }
    for (const QString& name : lookups.keys()) {
        place.Members.insert(name.toStdString());
        type.Lookups.insert(name);
    }

    for (const QJsonObject& links : {lookups, node["relations"].toObject()}) {
        for (const QJsonValue link : links)
            AddNode(link["definition"].toObject(), tree);
    }
}

} // namespace DevHub
