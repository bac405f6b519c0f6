#include "data/conversion/HubValueException.h"

#include "framework/support/Format.h"

namespace Korvid {
namespace {

QString SummaryOf(const QString& type, const QString& uid, const QString& field, const std::exception_ptr& conversion) {
    return Format("{} '{}', field '{}': {}", type, uid, field, MessageOf(conversion));
}

} // namespace

HubValueException::HubValueException(const QString& type, const QString& uid, const QString& field,
                                     std::exception_ptr conversion)
    : Exception(u"The hub sent a value that its field cannot hold: "_s + SummaryOf(type, uid, field, conversion),
                conversion),
      summary_(SummaryOf(type, uid, field, conversion)),
      type_(type),
      uid_(uid) {}

const HubValueException* HubValueException::Find(std::exception_ptr error) {
    while (error) {
        if (const auto* value = ExceptionAs<HubValueException>(error))
            return value;
        const auto* ours = ExceptionAs<Exception>(error);
        error = ours ? ours->InnerException() : nullptr;
    }
    return nullptr;
}

} // namespace Korvid
