#pragma once

#include "platform/emv/Tag.h"

#include <QByteArray>
#include <QDate>

#include <functional>

namespace Korvid::SmartCardReaderLib {

/// The terminal's answer to a card's processing-options data object list: the command template 83 with the value of
/// each requested object in list order. Any thread.
class ProcessingOptionsData {
public:
    /// `today` gives the device's local date, asked for by each build; `randomBytes` fills the unpredictable number,
    /// by default from the system's generator.
    explicit ProcessingOptionsData(std::function<QDate()> today,
                                   std::function<QByteArray(int count)> randomBytes = RandomBytes);

    static QByteArray RandomBytes(int count);

    /// The command data for GET PROCESSING OPTIONS; 83 00 without a PDOL. Throws "Not enough data" when the card asks
    /// for more of a fixed capability than it has, and an ArgumentOutOfRangeException when the request overflows.
    QByteArray Build(const Tag* pdol) const;

private:
    std::function<QDate()> today_;
    std::function<QByteArray(int)> randomBytes_;
};

/// Copies the first bytes of `data` that the entry asks for to `position` of `pdolResponse`.
void AddPdolResponse(QByteArray& pdolResponse, qsizetype position, const Tag& dolTag, const QByteArray& data);

namespace NumberHelper {
/// Packed BCD of 0 to 99; anything else throws ArgumentOutOfRange for "dec".
uint8_t Dec2Bcd(int32_t dec);
int32_t Bcd2Dec(uint8_t bcd);
int32_t Bcd2Dec(const QByteArray& bcds);
} // namespace NumberHelper

} // namespace Korvid::SmartCardReaderLib
