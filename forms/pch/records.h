// The record arrays of "PchPolicyVar". Ports are numbered from 1, as the pages show them.
#pragma once

#include "forms/vocabulary/storage.h"

namespace forms {

template <UINTN FirstOffset, UINTN RecordSize, UINTN RecordCount>
struct PchPortRecord : Record {
  static constexpr UINTN Count = RecordCount;

  explicit constexpr PchPortRecord(UINTN number) : Record{PchPolicyVar, FirstOffset + RecordSize * (number - 1)} {}

  constexpr auto Enable() const { return Byte(0); }
};

using RootPortRecord = PchPortRecord<53, 52, 8>;
using SataPortRecord = PchPortRecord<495, 19, 6>;
using UsbPortRecord = PchPortRecord<707, 15, 14>;

inline constexpr auto RootPort4Enable = RootPortRecord{4}.Enable();

/// The bus timings of the two SerialIo I2C controllers. Both arguments count from 0.
inline constexpr UINTN I2cTimingCount = 12;
constexpr auto I2cTiming(UINTN controller, UINTN index) {
  return PchPolicyVar.Word(1394 + 2 * (I2cTimingCount * controller + index));
}

}  // namespace forms
