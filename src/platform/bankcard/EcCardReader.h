#pragma once

#include "foundation/time/IDateTimeService.h"
#include "framework/events/Subscription.h"
#include "platform/bankcard/CardInfo.h"
#include "platform/bankcard/EcCardTagsProcessor.h"
#include "platform/bankcard/IbanGenerator.h"
#include "platform/bankcard/SmartCardTransiver.h"

namespace Korvid {

/// The device's card readers as a bank-card reader: starts and stops them, passes on their card events with the
/// reader's target id, and reads a card into its IBAN and expiry date. Used from one thread; its events come on the
/// readers' thread.
class EcCardReader {
public:
    EcCardReader(std::shared_ptr<IMultiCardReaderInterface> readers, std::shared_ptr<const IDateTimeService> clock,
                 IbanGenerator ibanGenerator = IbanGenerator());

    /// Does nothing when started. Without a reader it starts all the same and raises `ReadersWatched(false)`, so that a
    /// reader that the card service lists later is taken as it comes. Any failure throws NoCardReaderPresentException,
    /// which keeps the failure.
    Task<> StartAsync();
    /// Does nothing when stopped; counts as stopped even when stopping fails.
    Task<> StopAsync();

    /// Every failure of the card read, the tags or the IBAN reaches the caller unchanged.
    Task<CardInfo> ReadCardInfoAsync(uint8_t cardReaderTargetId,
                                     std::vector<CardIssuerCountry> expectedCardIssuerCountries);

    /// "20YY/MM/DD" exactly, as 00:00 of that day on the device's clock; anything else throws FormatException.
    static DateTime ParseExpiryDate(const QString& text, const IDateTimeService& clock);

    Event<uint8_t> CardInserted;
    Event<uint8_t> CardRemoved;
    /// False once the readers can no longer be watched, true once they are again (IMultiCardReaderInterface).
    Event<bool> ReadersWatched;

private:
    void ConnectToCardEvents();

    std::shared_ptr<IMultiCardReaderInterface> readers_;
    std::shared_ptr<const IDateTimeService> clock_;
    std::shared_ptr<SmartCardTransiver> transiver_;
    EcCardTagsProcessor tagsProcessor_;
    IbanGenerator ibanGenerator_;
    std::vector<Subscription> subscriptions_;
    bool isStarted_ = false;
};

} // namespace Korvid
