// Constant tables that turn a number from the hardware into a text.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/hii_strings.h"

/// Every number from `First` to `Last`.
struct NumberRange {
  UINT16 First;
  UINT16 Last = First;

  constexpr bool Contains(UINT32 number) const { return First <= number && number <= Last; }
};

using NumberSet = std::initializer_list<NumberRange>;

constexpr bool Contains(NumberSet set, UINT32 number) {
  return std::ranges::any_of(set, [number](const NumberRange& range) { return range.Contains(number); });
}

struct NumberText {
  UINT32 Number;
  const CHAR16* Text;
};

constexpr const CHAR16* TextFor(std::span<const NumberText> table, UINT32 number, const CHAR16* otherwise = nullptr) {
  const auto found = std::ranges::find(table, number, &NumberText::Number);
  return found != table.end() ? found->Text : otherwise;
}

struct NumberSetText {
  NumberSet Numbers;
  const CHAR16* Text;
};

constexpr const CHAR16* TextFor(std::span<const NumberSetText> table, UINT32 number,
                                const CHAR16* otherwise = nullptr) {
  const auto found = std::ranges::find_if(table, [number](const auto& row) { return Contains(row.Numbers, number); });
  return found != table.end() ? found->Text : otherwise;
}

/// Without a text, the placeholder stays.
inline void SetStringIfKnown(EFI_HII_HANDLE hiiHandle, EFI_STRING_ID id, const CHAR16* text) {
  if (text != nullptr) SetStringAllLanguages(hiiHandle, id, text);
}
