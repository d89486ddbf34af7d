// The UEFI base types, status codes and GUIDs.
//
// No function pointer under platform/uefi/ names a calling convention: UEFI's is the cross compiler's native one, and
// on the host the driver and the fake firmware share the host's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

using BOOLEAN = bool;
using CHAR8 = char;
using CHAR16 = char16_t;
using UINT8 = std::uint8_t;
using UINT16 = std::uint16_t;
using UINT32 = std::uint32_t;
using UINT64 = std::uint64_t;
using UINTN = std::size_t;

using EFI_STATUS = UINTN;
using EFI_HANDLE = void*;
using EFI_EVENT = void*;

/// Holds the place of a table member that nothing here calls.
using UnusedMember = void*;

inline constexpr EFI_STATUS ErrorBit = EFI_STATUS{1} << 63;

inline constexpr EFI_STATUS EFI_SUCCESS = 0;
inline constexpr EFI_STATUS EFI_WARN_DELETE_FAILURE = 2;
inline constexpr EFI_STATUS EFI_INVALID_PARAMETER = ErrorBit | 2;
inline constexpr EFI_STATUS EFI_UNSUPPORTED = ErrorBit | 3;
inline constexpr EFI_STATUS EFI_BAD_BUFFER_SIZE = ErrorBit | 4;
inline constexpr EFI_STATUS EFI_BUFFER_TOO_SMALL = ErrorBit | 5;
inline constexpr EFI_STATUS EFI_NOT_READY = ErrorBit | 6;
inline constexpr EFI_STATUS EFI_DEVICE_ERROR = ErrorBit | 7;
inline constexpr EFI_STATUS EFI_OUT_OF_RESOURCES = ErrorBit | 9;
inline constexpr EFI_STATUS EFI_VOLUME_CORRUPTED = ErrorBit | 10;
inline constexpr EFI_STATUS EFI_NOT_FOUND = ErrorBit | 14;
inline constexpr EFI_STATUS EFI_ACCESS_DENIED = ErrorBit | 15;
inline constexpr EFI_STATUS EFI_ABORTED = ErrorBit | 21;
inline constexpr EFI_STATUS EFI_INVALID_LANGUAGE = ErrorBit | 32;

/// Warnings count as success.
constexpr bool IsError(EFI_STATUS status) { return (status & ErrorBit) != 0; }

struct EFI_GUID {
  UINT32 Data1;
  UINT16 Data2;
  UINT16 Data3;
  std::array<UINT8, 8> Data4;

  bool operator==(const EFI_GUID&) const = default;
};
static_assert(sizeof(EFI_GUID) == 16);

/// A GUID in its usual notation, "4DFBBAAB-1392-4FDE-ABB8-C41CC5AD7D5D"_guid. A typing error does not compile.
consteval EFI_GUID operator""_guid(const char* text, std::size_t length) {
  // A wrong digit or a wrong length indexes past the end of this table, which the compiler refuses.
  constexpr std::array<UINT8, 16> DigitValues{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const auto number = [&](std::size_t first, std::size_t digits) {
    UINT32 value = 0;
    for (const char digit : std::string_view{text, length}.substr(first, digits)) {
      value = value << 4 | DigitValues[length == 36 ? std::string_view{"0123456789ABCDEF"}.find(digit) : 16];
    }
    return value;
  };
  const auto byte = [&](std::size_t first) { return static_cast<UINT8>(number(first, 2)); };
  return {number(0, 8),
          static_cast<UINT16>(number(9, 4)),
          static_cast<UINT16>(number(14, 4)),
          {byte(19), byte(21), byte(24), byte(26), byte(28), byte(30), byte(32), byte(34)}};
}
