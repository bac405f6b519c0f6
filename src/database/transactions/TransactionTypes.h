#pragma once

namespace Korvid {

enum class TransactionSource {
    Customizing, ///< on behalf of scripts
    Background,  ///< synchronization and attachments
};

enum class TransactionType {
    Read,
    Write,
    TransientContext, ///< carries a whole editing session, whose saves are savepoints
};

enum class TransactionFinishType { Commit, Rollback };

/// What a caller says it finishes. It changes only what the log says: each entry ends with its own statement.
enum class TransactionEntryType { Transaction, Savepoint };

} // namespace Korvid
