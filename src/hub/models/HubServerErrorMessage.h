#pragma once

#include "hub/models/WireModel.h"

#include <QUuid>

namespace Korvid {

/// A failure as the hub server's interface describes it. Answers are read with the more tolerant ErrorResponseBody.
struct HubServerErrorMessage : WireModel<HubServerErrorMessage> {
    static constexpr auto ModelName = "HubServerErrorMessage";

    /// Throws ArgumentException for a null message.
    HubServerErrorMessage(QUuid uuid, DateTime time, QString message, Decimal code = {})
        : Uuid(uuid), Time(time), Message(Wire::Required(std::move(message), "message", ModelName)), Code(code) {}

    ValueMap ToValue() const {
        return {{"uuid", Uuid.isNull() ? Value() : Value(Uuid.toString(QUuid::WithoutBraces))},
                {"time", Wire::OmitZero(Time)},
                {"message", Message},
                {"code", Code.IsZero() ? Value() : Value(Code)}};
    }
    friend bool operator==(const HubServerErrorMessage&, const HubServerErrorMessage&) = default;

    QUuid Uuid;
    DateTime Time;
    QString Message;
    Decimal Code;
};

} // namespace Korvid
