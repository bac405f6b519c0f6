#pragma once

namespace Korvid {

/// How a full download stores its rows, decided before it stores any. A value that may cross threads.
struct FullDownloadPlan {
    /// Its rows are written as adopted ones at once; see `RowWriter::WriteOnce`.
    bool WritesOnce = false;
    /// An earlier download that wrote so was cut short and is given up. The rows that it left are replaced as any
    /// adopted rows are, so what was stored of its preserved answers has to be stored again, from their first record.
    bool StoresAnswersFromStart = false;
};

} // namespace Korvid
