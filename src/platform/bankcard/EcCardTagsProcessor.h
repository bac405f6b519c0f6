#pragma once

#include "platform/emv/Tag.h"

namespace Korvid {

/// The three texts that a bank card's tags give, as the tag dictionary renders them.
struct EcCardTexts {
    QString CardNumber;
    QString IssuerCountryCode;
    /// "20YY/MM/DD".
    QString ExpiryDate;
};

/// Picks the card application of highest priority and its card number, issuer country and expiry date. Any thread.
class EcCardTagsProcessor {
public:
    /// Throws CouldNotReadCardData, CouldNotFindAnyApplicationOnTheCard or MissingTag.
    EcCardTexts ProcessEcTags(const SmartCardReaderLib::TagVector& rawEcCardTags) const;
};

} // namespace Korvid
