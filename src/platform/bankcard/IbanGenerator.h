#pragma once

#include "framework/tasks/Task.h"
#include "platform/bankcard/CardInfo.h"

#include <QStringList>

#include <vector>

namespace Korvid {

/// Derives a German IBAN from a bank card's number: characters 3 to 7 are the card institution's number, which the
/// Bundesbank's bank-code file maps to a bank code, and characters 8 to 17 the account. Any thread.
class IbanGenerator {
public:
    /// The name of the embedded bank-code file.
    static inline const QString BlzResourceFilePath = u"Korvid.Components.BankCardReader.BLZ.txt"_s;

    explicit IbanGenerator(QString blzResource = BlzResourceFilePath) : blzResource_(std::move(blzResource)) {}

    /// Throws CardIssuerCountryNotSupported, CardIssuerCountryNotExpected, InvalidePanTag or CouldNotFindTheBlzFile.
    Task<QString> GenerateIbanAsync(std::vector<CardIssuerCountry> expectedCardIssuerCountries,
                                    QString issuerCountryCode, QString panCardTagValue) const;

    /// ISO 13616: country, MOD 97-10 check digits, then the bank code and account padded to 8 and 10 digits.
    static QString GenerateIban(const QString& blz, const QString& accountNumber);

private:
    QString FindBlz(const QString& cardNumber) const;

    QString blzResource_;
};

} // namespace Korvid
