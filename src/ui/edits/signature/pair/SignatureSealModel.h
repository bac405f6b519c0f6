#pragma once

#include <QString>

namespace Korvid {

/// One signer as the page script last gave it. Absent, null and empty texts are all the empty text, so that a signer
/// without a signature or name compares as none of either. Belongs to no thread: a value.
struct SignatureSealModel {
    QString Id;
    QString Name;
    /// A PNG data URL, or any other text that the script gave, which is not shown.
    QString Signature;
    QString LegalNotice;
    bool IsOptional = false;

    bool operator==(const SignatureSealModel&) const = default;
};

} // namespace Korvid
