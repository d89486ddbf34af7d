// Builds short UTF-16 texts.
#pragma once

#include <array>
#include <string_view>

#include "platform/uefi/types.h"

/// Always NUL-terminated. What does not fit is dropped.
class TextBuffer {
 public:
  TextBuffer& Append(CHAR16 character);
  TextBuffer& Append(std::u16string_view text);

  // Both append the digits alone: no prefix, no fill, upper case.
  TextBuffer& FormatDecimal(UINT64 value) { return AppendDigits(value, 10); }
  TextBuffer& FormatHex(UINT64 value) { return AppendDigits(value, 16); }

  const CHAR16* Text() const { return characters_.data(); }
  std::u16string_view View() const { return {Text(), length_}; }

 private:
  TextBuffer& AppendDigits(UINT64 value, UINT64 base);

  std::array<CHAR16, 96> characters_{};
  UINTN length_ = 0;
};
