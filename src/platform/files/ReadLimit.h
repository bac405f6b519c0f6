#pragma once

#include "framework/errors/Exception.h"

#include <QString>

namespace Korvid {

class InstallationSettings;

/// A file or an answer that is larger than what may be read of it into memory.
class TooLargeException : public IOException {
public:
    using IOException::IOException;
};

/// The most bytes that one read of a whole file or answer takes into memory, and the installation setting that sets
/// it. A plain value.
///
/// What a script, the user or the hub can make as large as it likes is read against such a limit: its size is
/// compared first where it is known, and the read stops once it passes the limit where it is not, so that memory stays
/// bounded whatever comes.
struct ReadLimit {
    qint64 Bytes = 0;
    /// The key in installation.json, named in the refusal so that an administrator knows what to raise; empty for a
    /// fixed limit.
    QString Setting;

    /// Throws TooLargeException for a `size` above the limit. `what` names the file or the answer ("The file '/a'").
    void Check(const QString& what, qint64 size) const;
    /// For a read that has passed the limit before its size was known.
    [[noreturn]] void ThrowPassed(const QString& what) const;
};

/// The limits of the reads that scripts, the user and the hub can size. Immutable.
struct ReadLimits {
    /// From installation.json; the defaults where a key is missing.
    static ReadLimits FromInstallation(const InstallationSettings& settings);

    /// A file that a script reads as text: files/v1, and the template of a report.
    ReadLimit ScriptFile{qint64(16) << 20, u"scripts.maximumFileBytes"_s};
    /// An answer that a script asks for: network/v1, and a report's template from the web.
    ReadLimit ScriptAnswer{qint64(16) << 20, u"scripts.maximumAnswerBytes"_s};
    /// A text or HTML attachment that the viewer takes whole into its page.
    ReadLimit ShownFile{qint64(8) << 20, u"viewer.maximumFileBytes"_s};
};

} // namespace Korvid
