// Fields of hardware registers, with the data sheet's own bit numbers.
#pragma once

#include "platform/uefi/types.h"

/// Bits `High` down to `Low`, read as a `T`.
template <typename T>
struct BitField {
  unsigned High;
  unsigned Low;

  constexpr UINT64 Mask() const { return (UINT64{2} << High) - (UINT64{1} << Low); }
  constexpr T Of(UINT64 value) const { return static_cast<T>((value & Mask()) >> Low); }

  /// Without shifting the bits down, as a base address is read.
  constexpr T InPlace(UINT64 value) const { return static_cast<T>(value & Mask()); }
};

struct Bit {
  unsigned Position;

  constexpr bool IsSetIn(UINT64 value) const { return (value >> Position & 1) != 0; }
};
