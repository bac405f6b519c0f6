#pragma once

#include "foundation/values/Value.h"

#include <QString>

namespace Korvid {

/// What one card reading gives a script. The names are lower-case because scripts see them so.
struct CardInfo {
    /// 22 characters, no spaces.
    QString iban;
    /// The expiry day at 00:00 on the device's clock.
    DateTime expirationDate;

    /// What scripts get: `{iban, expirationDate}`.
    Value ToValue() const { return ValueMap{{"iban", iban}, {"expirationDate", expirationDate}}; }
};

enum class CardIssuerCountry { Germany = 0, Austria = 1, Switzerland = 2 };

/// The four-digit issuer country code as the card stores it; "0280" for Germany, not 0276. A country without one
/// throws CardIssuerCountryNotSupportedException.
QString ToIssuerCountryCoder(CardIssuerCountry country);
/// Exact and case-sensitive; an unknown code throws CardIssuerCountryNotSupportedException.
CardIssuerCountry ToCardIssuerCountry(const QString& issuerCountryCode);

} // namespace Korvid
