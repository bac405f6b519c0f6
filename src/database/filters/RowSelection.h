#pragma once

#include "database/filters/Filter.h"

#include <QString>

#include <vector>

namespace Korvid {

/// The adopted rows of one place of the model that pass a filter, as SQL. Immutable, so usable from any thread.
///
/// No value of the filter is in the text: each is a positional parameter, so a statement is compiled once and its
/// relative dates still follow the clock.
class RowSelection {
public:
    /// The alias of the selected rows' table.
    static inline const QString Alias = QStringLiteral("t0");
    /// SQLite joins at most 64 tables in one statement, the selected one among them.
    static constexpr std::size_t MaxJoins = 63;
    /// Leaves room for a chunk of keys beside the filter's values.
    static constexpr std::size_t MaxValues = 32'000;

    RowSelection(const BaseObjectDefinition& definition, const Filter& filter);

    /// "SELECT columns FROM ... WHERE ...", giving each row once. More conditions may be appended with "AND".
    QString Select(const QString& columns) const;

    /// The values of the parameters in `Select`.
    std::vector<Value> ParametersAt(DateTime now) const;

    /// A column as an expression that compares and sorts by its meaning: a currency is stored as text.
    static QString Comparable(const QString& alias, const QString& column, ValueType kind);

private:
    struct Join {
        QString FromAlias;
        FieldHop Hop;
    };

    QString Render(const Filter& filter);
    void RenderOperands(const Filter& filter, std::vector<QString>& operands);
    QString RenderCondition(const Filter& condition);
    QString RenderComparison(const Filter& condition, const QString& column);
    QString AddList(const FilterValue& value);
    QString AliasAfter(const QString& fromAlias, const FieldHop& hop);
    static QString AliasOfJoin(std::size_t index);

    const BaseObjectDefinition* definition_;
    std::vector<Join> joins_;
    std::vector<FilterValue> parameters_;
    QString condition_;
};

} // namespace Korvid
