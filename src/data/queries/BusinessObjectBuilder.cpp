/*
 * Turns the levels of a record tree into nested value maps. Each level becomes a list with one
 * slot per row, and a row that cannot be converted leaves its slot empty, so that rows and objects
 * share their positions. Lookups are then set as nested objects and relations as lists, with the
 * levels below built by recursion. Empty slots are passed over wherever objects are linked, and
 * dropped from the roots at the end.
 */
#include "data/queries/BusinessObjectBuilder.h"

#include "data/conversion/DataTypeConverter.h"
#include "data/queries/RecordTree.h"
#include "data/queries/SystemProperties.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"

#include <QFileInfo>

namespace Korvid {
namespace {

using namespace DatabaseConstants;
/// One for each row of a level, in its order; none for a row that cannot be read.
using Objects = std::vector<std::optional<ValueMap>>;

/// The position of a column in the level's rows, which all come from one query.
size_t ColumnOf(const RecordLevel& level, const QString& name) {
    // Needs at least one row, which the callers ensure. The result is the distance of the value
    // from the start of its row: the third value gives 2.
    const DatabaseRecord& row = level.Rows.front();
    return static_cast<size_t>(&StoredValueOf(row, *level.Definition, name) - row.DatabaseFields.Values().data());
}

QString UidIn(const DatabaseRecord& row, size_t column) {
    return row.DatabaseFields.Values()[column].StringOr();
}

// Counts unreadable rows too, so that a position fits the level's `Objects` as well as its rows.
// Of two rows with the same uid, the later wins.
QHash<QString, size_t> PositionsByUid(const RecordLevel& level) {
    QHash<QString, size_t> positions;
    positions.reserve(std::ssize(level.Rows));
    for (size_t position = 0; position < level.Rows.size(); ++position)
        positions.insert(level.Rows[position].Uid, position);
    return positions;
}

/// The system properties and the fields.
Objects BuildPlainObjects(const RecordLevel& level) {
    struct FieldColumn {
        const QString* Name;
        size_t Position;
        ValueType Type;
    };
    const BaseObjectDefinition& definition = *level.Definition;
    const BaseObjectDefinition& table = definition.Model->GetFlatDefinition(definition.Name);
    // Resolved once, with positions from the first row and types from the flat definition, then
    // used for every row of the level.
    std::vector<FieldColumn> columns;
    for (const auto& [name, field] : definition.Fields) {
        columns.push_back({&name, ColumnOf(level, name),
                           TypeParser::FieldDataTypeToValueType(DataTypeConverter::GetReferenceType(table, name))});
    }

    Objects objects;
    objects.reserve(level.Rows.size());
    for (const DatabaseRecord& row : level.Rows) {
        ValueMap object;
        // Leaves room for the links that are set later: 5 fields, 2 lookups and 1 relation make 3
        // + 5 + 2 + 1 = 11.
        object.Reserve(3 + std::ssize(columns) + definition.Lookups.Count() + definition.Relations.Count());
        object.Append(SystemProperties::Uid, row.Uid);
        object.Append(SystemProperties::Type, row.TableName);
        object.Append(SystemProperties::HashNumber, row.HashNumber);
        // A row that cannot be read costs only itself: the list shows all the others. It stays in the table as it is.
        try {
            for (const auto& [name, position, type] : columns)
                object.Append(*name,
                              DataTypeConverter::ConvertDatabaseRawValue(row.DatabaseFields.Values()[position], type));
        } catch (const Exception& error) {
            Log::LogWarn("Leaving out the stored record '{}' of type '{}', which cannot be read: {}", row.Uid,
                         row.TableName, error.Message());
            // The empty slot keeps the later objects at the positions of their rows; the
            // half-filled object is dropped.
            objects.emplace_back();
            continue;
        }
        objects.emplace_back(std::move(object));
    }
    return objects;
}

// The parent is given as a stub of uid and type, since the whole parent would hold this child
// again, without end. A row that names no parent gets no property.
void AddWayBack(Objects& objects, const RecordLevel& level, const QString& name, const QString& parentType) {
    const size_t column = ColumnOf(level, name);
    QHash<QString, ValueMap> parents;
    for (size_t index = 0; index < objects.size(); ++index) {
        const QString uid = UidIn(level.Rows[index], column);
        if (uid.isEmpty() || !objects[index])
            continue;
        ValueMap& parent = parents[uid];
        if (parent.IsEmpty())
            parent = {{SystemProperties::Uid, uid}, {SystemProperties::Type, parentType}};
        objects[index]->Set(name, parent);
    }
}

// No file gives null, a name without a suffix gives an empty string, and "scan.tar.gz" gives
// ".gz".
Value ExtensionOf(const QString& file) {
    if (file.isNull())
        return nullptr;
    const QString suffix = QFileInfo(file).suffix();
    return suffix.isEmpty() ? u""_s : u'.' + suffix;
}

/// Builds a level and, below it, everything that its links lead to.
class LevelBuilder {
public:
    explicit LevelBuilder(const AttachmentFiles& files) : files_(files) {}

    Objects Build(const RecordLevel& level, bool isReachedByRelation) const {
        if (level.Rows.empty())
            return {};
        Objects objects = BuildPlainObjects(level);
        // Runs in step with the definition's lookups, so the level must hold one entry for each,
        // in the same order, a way back included.
        auto targets = level.Lookups.begin();
        for (const auto& [name, lookup] : level.Definition->Lookups) {
            if (IsWayBack(*level.Definition, name, isReachedByRelation))
                AddWayBack(objects, level, name, lookup.Definition->Name);
            else
                AddLookup(objects, level, name, *targets);
            ++targets;
        }
        auto children = level.Relations.begin();
        for (const auto& [name, relation] : level.Definition->Relations)
            AddRelation(objects, level, name, *children++);
        return objects;
    }

private:
    // The targets are built once and copied, not moved, into the objects that point to them, as
    // several rows may share one.
    void AddLookup(Objects& objects, const RecordLevel& level, const QString& name, const RecordLevel& targets) const {
        const Objects built = Build(targets, false);
        const QHash<QString, size_t> positions = PositionsByUid(targets);
        const size_t column = ColumnOf(level, name);
        for (size_t index = 0; index < objects.size(); ++index) {
            if (!objects[index])
                continue;
            // An unreadable target is left out as a missing one is.
            if (const auto target = positions.find(UidIn(level.Rows[index], column));
                target != positions.end() && built[*target])
                objects[index]->Set(name, *built[*target]);
        }
    }

    // Sorts the children into one list per parent row. With parents A and B and children that name
    // B, A and B, the lists are [second] and [first, third]; a child whose parent is not in the
    // level is left out.
    void AddRelation(Objects& objects, const RecordLevel& level, const QString& name,
                     const RecordLevel& children) const {
        Objects built = Build(children, true);
        if (built.empty())
            return;
        const QHash<QString, size_t> positions = PositionsByUid(level);
        const size_t column = ColumnOf(children, children.Definition->GetReverseRelationDefinition(name).LookupName);
        std::vector<ValueList> lists(objects.size());
        for (size_t index = 0; index < built.size(); ++index) {
            if (!built[index])
                continue;
            if (const auto parent = positions.find(UidIn(children.Rows[index], column)); parent != positions.end())
                lists[*parent].append(std::move(*built[index]));
        }
        for (size_t index = 0; index < objects.size(); ++index) {
            if (lists[index].isEmpty() || !objects[index])
                continue;
            // The attachments take the place of the link records. Their list may be empty, when no
            // link leads to a readable attachment, while a relation without readable children is
            // not set at all.
            if (name == AttachmentLinkTable::Name)
                objects[index]->Set(SystemProperties::Attachments, AttachmentsOf(lists[index]));
            else
                objects[index]->Set(name, std::move(lists[index]));
        }
    }

    ValueList AttachmentsOf(const ValueList& links) const {
        ValueList attachments;
        for (const Value& link : links) {
            if (const Value& attachment = link[AttachmentLinkTable::AttachmentColumnName]; attachment.IsMap())
                attachments.append(WithFile(attachment.AsMap()));
        }
        return attachments;
    }

    // `BinaryData` becomes the uid whether or not the file is known. Size, extension and path are
    // overwritten only when `files_` has an entry; without one the stored values remain, and an
    // entry without a local path makes extension and path null.
    ValueMap WithFile(ValueMap attachment) const {
        const QString uid = attachment[SystemProperties::Uid].AsString();
        attachment.Set(SystemProperties::BinaryData, uid);
        if (const auto file = files_.find(uid); file != files_.end()) {
            attachment.Set(AttachmentTable::DefaultColumnName::ContentSize, file->TotalSize);
            attachment.Set(AttachmentTable::DefaultColumnName::FileExtension, ExtensionOf(file->File));
            attachment.Set(AttachmentTable::DefaultColumnName::PathOnClient,
                           file->File.isNull() ? Value::Null() : file->File);
        }
        return attachment;
    }

    const AttachmentFiles& files_;
};

} // namespace

std::vector<ValueMap> BuildBusinessObjects(const RecordTree& tree, const AttachmentFiles& files) {
    std::vector<ValueMap> roots;
    // Here the empty slots go, so the result may be shorter than the root's rows; the order stays.
    for (std::optional<ValueMap>& root : LevelBuilder(files).Build(tree.Root, false)) {
        if (root)
            roots.push_back(std::move(*root));
    }
    return roots;
}

} // namespace Korvid
