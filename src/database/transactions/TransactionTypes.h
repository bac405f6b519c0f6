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

} // namespace Korvid
