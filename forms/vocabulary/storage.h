// Where in a variable store a value lives.
#pragma once

#include "forms/stores.h"
#include "platform/uefi/ifr.h"

namespace forms {

using namespace stores;

template <typename T>
inline constexpr IfrType IfrTypeOf = IfrType::String;
template <>
inline constexpr IfrType IfrTypeOf<UINT8> = IfrType::Uint8;
template <>
inline constexpr IfrType IfrTypeOf<UINT16> = IfrType::Uint16;
template <>
inline constexpr IfrType IfrTypeOf<UINT32> = IfrType::Uint32;
template <>
inline constexpr IfrType IfrTypeOf<BOOLEAN> = IfrType::Boolean;

/// A StoreField of any type.
struct Storage {
  template <typename T>
  constexpr Storage(StoreField<T> field)
      : Store(field.Store), Offset(field.Offset), Width(sizeof(T)), Type(IfrTypeOf<T>) {}

  constexpr UINTN End() const { return Offset + Width; }

  constexpr UINT32 LargestValue() const {
    if (Type == IfrType::Boolean) return 1;
    return Width < sizeof(UINT32) ? (1U << 8 * Width) - 1 : UINT32_MAX;
  }

  constexpr bool Overlaps(const Storage& other) const {
    return Store == other.Store && Offset < other.End() && other.Offset < End();
  }

  constexpr bool Coincides(const Storage& other) const {
    return Store == other.Store && Offset == other.Offset && Width == other.Width;
  }

  const VarStore* Store;
  UINTN Offset;
  UINTN Width;
  IfrType Type;
};

/// One of several like records within a store. Offsets count from the start of the record.
class Record {
 public:
  constexpr Record(const VarStore& store, UINTN base) : store_(store), base_(base) {}

  constexpr auto Byte(UINTN offset) const { return store_.Byte(base_ + offset); }
  constexpr auto Word(UINTN offset) const { return store_.Word(base_ + offset); }
  constexpr auto Boolean(UINTN offset) const { return store_.Boolean(base_ + offset); }

 private:
  const VarStore& store_;
  UINTN base_;
};

}  // namespace forms
