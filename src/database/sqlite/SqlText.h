#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

/// The only place where names and values become SQL text. Stateless, so usable from any thread.
namespace Korvid::Sql {

/// How many values a list statement takes per execution.
inline constexpr int ChunkSize = 100;

/// How many parameters every build of SQLite takes in one statement.
inline constexpr std::size_t MaxParameters = 32766;

/// A table, column, alias or index name in backquotes. Double quotes would be read as a text literal when no such
/// column exists, which turns a mistake into a silently wrong result.
QString Identifier(QStringView name);

/// `qualifier`.`name`.
QString Identifier(QStringView qualifier, QStringView name);

/// The quoted names joined by ", ".
QString Identifiers(const QStringList& names);

/// A text literal, for the few places where SQLite takes no parameter. Everywhere else, bind the value.
QString Literal(QStringView text);

/// `count` positional placeholders joined by ",".
QString Placeholders(qsizetype count = ChunkSize);

} // namespace Korvid::Sql
