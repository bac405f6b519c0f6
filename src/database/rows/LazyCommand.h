#pragma once

#include "database/sqlite/PreparedSQLiteCommand.h"

#include <memory>

namespace Korvid {

/// A statement that is compiled when it is first used, as most of a model's never are. Owned by the database thread.
class LazyCommand {
public:
    LazyCommand(SqliteConnection& connection, QString text) : connection_(&connection), text_(std::move(text)) {}

    PreparedSQLiteCommand* operator->() {
        if (!command_)
            command_ = std::make_unique<PreparedSQLiteCommand>(*connection_, text_);
        return command_.get();
    }

private:
    SqliteConnection* connection_;
    QString text_;
    std::unique_ptr<PreparedSQLiteCommand> command_;
};

} // namespace Korvid
