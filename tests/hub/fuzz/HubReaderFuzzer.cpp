#include "hub/reader/JsonTextFilter.h"
#include "hub/reader/ReadOutcome.h"

using namespace Korvid;

namespace {

void RequireSame(const ReadOutcome& whole, const ReadOutcome& split) {
    if (whole != split) {
        qFatal("The pieces changed the outcome.\n%s\n%s\n\n%s\n%s", whole.Seen.join('\n').constData(),
               qPrintable(whole.Error), split.Seen.join('\n').constData(), qPrintable(split.Error));
    }
}

/// What the reader accepts must be JSON, and hold as many records as were handed out.
void RequireComplete(const QByteArray& answer, const ReadOutcome& outcome) {
    const auto document = TryParseJson(JsonTextFilter().Feed(answer));
    if (!document || (*document)["records"].AsList().size() != outcome.Seen.size() - 2)
        qFatal("The reader accepted a damaged answer or lost a record.");
}

} // namespace

/// Any input gives records or one of the reader's two errors, and the same however it is cut into pieces.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const QByteArray answer(data, qsizetype(size));
    const ReadOutcome whole = ReadWhole(answer);
    const size_t dice = qHash(answer, 0);
    RequireSame(whole, ReadInPieces(answer, 1, 1));
    RequireSame(whole, ReadInPieces(answer, qsizetype(1 + dice % (size + 1)), qsizetype(2 + (dice >> 32) % 40)));
    if (whole.Error.isEmpty())
        RequireComplete(answer, whole);
    return 0;
}
