#include "database/filters/RowSelection.h"

#include "database/model/BaseObjectDefinition.h"
#include "database/schema/DatabaseConstants.h"
#include "database/sqlite/SqlText.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

static_assert(RowSelection::MaxValues + Sql::ChunkSize <= Sql::MaxParameters);

using DatabaseConstants::UidColumnName;
using enum FilterOperator;

QString IsAdoptedRowOf(const QString& alias, const BaseObjectDefinition& definition) {
    return Format("{0}.`$localStatus` = 0 AND {0}.`$hashNumber` = {1}", alias, definition.HashNumber);
}

/// Pairs the conditions up like a balanced tree, because SQLite limits the depth of an expression and not its size.
QString Combine(std::span<const QString> conditions, const char* joiner) {
    if (conditions.size() <= 1)
        return conditions.empty() ? QString() : conditions.front();
    const std::size_t half = conditions.size() / 2;
    return Format("({} {} {})", Combine(conditions.first(half), joiner), joiner,
                  Combine(conditions.subspan(half), joiner));
}

const char* ComparisonOf(FilterOperator op) {
    switch (op) {
    case Equal:
        return "IS";
    case NotEqual:
        return "IS NOT";
    case LessThan:
        return "<";
    case LessOrEqual:
        return "<=";
    case GreaterThan:
        return ">";
    default:
        return ">=";
    }
}

} // namespace

RowSelection::RowSelection(const BaseObjectDefinition& definition, const Filter& filter) : definition_(&definition) {
    condition_ = Render(filter);
    // SQLite would refuse the statement, naming neither the filter nor the reason.
    if (joins_.size() > MaxJoins)
        throw ArgumentException(Format("A filter may reach at most {} other records of '{}'; this one reaches {}.",
                                       MaxJoins, definition.Name, joins_.size()));
    if (parameters_.size() > MaxValues)
        throw ArgumentException(Format("A filter of '{}' may compare with at most {} values; this one has {}.",
                                       definition.Name, MaxValues, parameters_.size()));
}

QString RowSelection::Select(const QString& columns) const {
    const bool repeatsRows =
        std::ranges::any_of(joins_, [](const Join& join) { return join.Hop.ToColumn != UidColumnName; });
    QString sql = Format("SELECT {}{} FROM {} AS {}", repeatsRows ? "DISTINCT " : "", columns,
                         Sql::Identifier(definition_->Name), Alias);
    for (std::size_t index = 0; index < joins_.size(); ++index) {
        const auto& [fromAlias, hop] = joins_[index];
        const QString alias = AliasOfJoin(index);
        sql += Format(" LEFT OUTER JOIN {} AS {} ON {} = {} AND {}", Sql::Identifier(hop.Target->Name), alias,
                      Sql::Identifier(fromAlias, hop.FromColumn), Sql::Identifier(alias, hop.ToColumn),
                      IsAdoptedRowOf(alias, *hop.Target));
    }
    sql += u" WHERE "_s + IsAdoptedRowOf(Alias, *definition_);
    return condition_.isEmpty() ? sql : sql + u" AND "_s + condition_;
}

std::vector<Value> RowSelection::ParametersAt(DateTime now) const {
    std::vector<Value> values;
    values.reserve(parameters_.size());
    for (const FilterValue& parameter : parameters_)
        values.push_back(parameter.At(now));
    return values;
}

QString RowSelection::Comparable(const QString& alias, const QString& column, ValueType kind) {
    const QString name = Sql::Identifier(alias, column);
    return kind == ValueType::Decimal ? Format("CAST({} AS REAL)", name) : name;
}

/// Empty for a filter that has no condition in it.
QString RowSelection::Render(const Filter& filter) {
    if (filter.Operator != And && filter.Operator != Or && filter.Operator != Not)
        return RenderCondition(filter);
    if (filter.Operator == Not && !filter.Operands.empty() && filter.Operands.front().Operator == Not)
        return Render(filter.Operands.front().Operands.front());
    std::vector<QString> operands;
    RenderOperands(filter, operands);
    const QString combined = Combine(operands, filter.Operator == Or ? "OR" : "AND");
    return filter.Operator == Not && !combined.isEmpty() ? Format("(NOT {})", combined) : combined;
}

/// Takes the operands of a nested "and" in an "and", or "or" in an "or", as its own. SQLite parses only about a
/// hundred nested parentheses, and a script that adds one condition at a time nests as deep as it has conditions.
void RowSelection::RenderOperands(const Filter& filter, std::vector<QString>& operands) {
    for (const Filter& operand : filter.Operands) {
        if (operand.Operator == filter.Operator && operand.Operator != Not)
            RenderOperands(operand, operands);
        else if (QString condition = Render(operand); !condition.isEmpty())
            operands.push_back(std::move(condition));
    }
}

QString RowSelection::RenderCondition(const Filter& condition) {
    const FieldReference& field = condition.Field;
    std::span hops(field.Hops);
    // The row's own lookup column holds the uid also when the target is not on the device.
    const bool testsLookupColumn = field.Column == UidColumnName && !hops.empty() && !hops.back().IsToParent &&
                                   hops.back().ToColumn == UidColumnName;
    QString alias = Alias;
    for (const FieldHop& hop : hops.first(hops.size() - testsLookupColumn))
        alias = AliasAfter(alias, hop);
    const QString column = Comparable(alias, testsLookupColumn ? hops.back().FromColumn : field.Column, field.Kind);

    QStringList alternatives{RenderComparison(condition, column)};
    // A record that is missing on the way makes the column NULL too.
    if (condition.Operator == NotIn || condition.Comparand.Fallback)
        alternatives.append(column + u" IS NULL"_s);
    if (condition.Comparand.Fallback && testsLookupColumn)
        alternatives.append(Sql::Identifier(AliasAfter(alias, hops.back()), UidColumnName) + u" IS NULL"_s);
    return Format("({})", alternatives.join(u" OR "));
}

QString RowSelection::RenderComparison(const Filter& condition, const QString& column) {
    const FilterValue& value = condition.Comparand;
    const bool isIn = condition.Operator == In || condition.Operator == Includes;
    if (value.IsMissing)
        return value.Fallback && !isIn ? u"1"_s : u"0"_s;
    if (isIn || condition.Operator == NotIn)
        return Format("{} {} ({})", column, isIn ? "IN" : "NOT IN", AddList(value));
    parameters_.push_back(value);
    return Format("{} {} ?", column, ComparisonOf(condition.Operator));
}

QString RowSelection::AddList(const FilterValue& value) {
    const ValueList elements = value.Constant.IsList() ? value.Constant.AsList() : ValueList{value.Constant};
    for (const Value& element : elements)
        parameters_.push_back({element});
    return Sql::Placeholders(elements.size());
}

/// Conditions that take the same way share its join, and so speak of the same related row.
QString RowSelection::AliasAfter(const QString& fromAlias, const FieldHop& hop) {
    const auto known = std::ranges::find_if(
        joins_, [&](const Join& join) { return join.FromAlias == fromAlias && join.Hop.Target == hop.Target; });
    const std::size_t index = known - joins_.begin();
    if (known == joins_.end())
        joins_.push_back({fromAlias, hop});
    return AliasOfJoin(index);
}

QString RowSelection::AliasOfJoin(std::size_t index) {
    return Format("t{}", index + 1);
}

} // namespace Korvid
