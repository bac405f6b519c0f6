#pragma once

#include <array>
#include <cstdint>

namespace Korvid::SmartCardReaderLib::ApduCommands {

/// CLA and INS of a command APDU.
using Header = std::array<uint8_t, 2>;

constexpr Header ApplicationBlock{0x80, 0x1E};
constexpr Header ApplicaitonUnBlock{0x80, 0x18};
constexpr Header CardBlock{0x80, 0x16};
constexpr Header ExternalAuthenticate{0x00, 0x82};
constexpr Header GenerateApplicationCryptogram{0x80, 0xAE};
constexpr Header GetChallenge{0x00, 0x84};
constexpr Header GetData{0x80, 0xCA};
constexpr Header GetProcessingOptions{0x80, 0xA8};
constexpr Header InternalAuthenticate{0x00, 0x88};
constexpr Header PersonalIdentificationNumberChangeUnblock{0x80, 0x24};
constexpr Header ReadRecord{0x00, 0xB2};
constexpr Header Select{0x00, 0xA4};
// EMV's VERIFY is an interindustry command: class 00, not the proprietary 80.
constexpr Header Verify{0x00, 0x20};
constexpr Header GetBytesToRead{0x00, 0xC0};

} // namespace Korvid::SmartCardReaderLib::ApduCommands
