#pragma once

#include <QSet>
#include <QString>

#include <vector>

namespace Korvid {

class ModelCommands;
struct BaseObjectDefinition;

/// Repeats on the downloaded rows the copies that a save made when it linked a record, so that the adoption keeps
/// showing the link until the hub server has confirmed it. A short-lived view, used on the database thread inside the
/// synchronization's transaction.
class RowStaging {
public:
    /// A full adoption keeps only the downloaded updates.
    RowStaging(ModelCommands& commands, bool fullSync) : commands_(commands), fullSync_(fullSync) {}

    /// The hash numbers of the places at which the record has a row once the downloaded rows are adopted.
    std::vector<int> PlacesAfterAdoption(const QString& type, const QString& uid) const;

    /// Makes the record remain at each place, with its lookup targets and relation children there, as a save's copy
    /// would. Where it would not remain, a downloaded update is made from its other rows, the downloaded ones first. A
    /// record without any row stays where it is.
    void StageSubtrees(const QString& type, const QString& uid, const std::vector<int>& hashNumbers) const;

private:
    using Visited = QSet<std::pair<int, QString>>;

    bool RemainsAt(const QString& type, const QString& uid, int hashNumber) const;
    void StageSubtree(const BaseObjectDefinition& place, const QString& uid, Visited& visited) const;

    ModelCommands& commands_;
    const bool fullSync_;
};

} // namespace Korvid
