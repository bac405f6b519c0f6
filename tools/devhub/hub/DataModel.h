#pragma once

#include <QMap>
#include <QSet>
#include <QString>

#include <set>
#include <string>
#include <vector>

class QJsonObject;

namespace DevHub {

/// A node in the tree of a business object. A record is sent once for each place of its type, with that place's
/// members.
struct Place {
    std::string Type;
    std::string HashId;
    std::set<std::string, std::less<>> Members;
};

/// What the hub needs of a package's business model. Immutable.
class DataModel {
public:
    struct RecordType {
        QString UidField;
        /// The data type of each field.
        QMap<QString, QString> Fields;
        QSet<QString> Lookups;
    };

    /// Reads "businessmodel.json". A document that is none gives a model without types.
    explicit DataModel(const QByteArray& json = {});

    /// The places of a business object's tree, the root first; none for an unknown name.
    std::vector<Place> PlacesOf(const QString& businessObject) const { return trees_.value(businessObject); }
    /// Null for an unknown name.
    const RecordType* FindType(const QString& name) const;

private:
    void AddNode(const QJsonObject& node, std::vector<Place>& tree);

    QMap<QString, std::vector<Place>> trees_;
    QMap<QString, RecordType> types_;
};

} // namespace DevHub
