#include "core/config_header.h"

#include <bit>

namespace {

constexpr UINTN DigitsPerByte = 2;
constexpr UINTN DigitsPerCharacter = 4;

constexpr UINTN GuidStart = std::string_view{"GUID="}.size();
constexpr UINTN GuidEnd = GuidStart + DigitsPerByte * sizeof(EFI_GUID);
constexpr UINTN NameStart = GuidEnd + std::string_view{"&NAME="}.size();

std::optional<UINT16> ParseHex(const CHAR16* digits, UINTN count) {
  int value = 0;
  for (const CHAR16 digit : std::span{digits, count}) {
    const int letter = digit | (u'a' ^ u'A');
    if (digit >= u'0' && digit <= u'9') {
      value = value * 16 + (digit - u'0');
    } else if (letter >= u'a' && letter <= u'f') {
      value = value * 16 + (letter - u'a' + 10);
    } else {
      return std::nullopt;
    }
  }
  return static_cast<UINT16>(value);
}

/// False unless there are only hexadecimal digits for all the values.
template <typename T>
bool ParseHexValues(const CHAR16* digits, std::span<T> values) {
  constexpr UINTN DigitsPerValue = DigitsPerByte * sizeof(T);
  for (T& value : values) {
    const std::optional<UINT16> parsed = ParseHex(digits, DigitsPerValue);
    if (!parsed) return false;
    value = static_cast<T>(*parsed);
    digits += DigitsPerValue;
  }
  return true;
}

/// The position of the ampersand that ends the NAME. Reads no further, since thousands of elements may follow.
std::optional<UINTN> FindNameEnd(const CHAR16* configString) {
  for (UINTN position = 0; configString[position] != u'\0'; ++position) {
    if (position >= NameStart && configString[position] == u'&') return position;
  }
  return std::nullopt;
}

}  // namespace

EFI_STATUS GetGuidAndNameFromConfigHdr(const CHAR16* configString, ConfigHeader& header) {
  const std::optional<UINTN> nameEnd = FindNameEnd(configString);
  if (!nameEnd || configString[GuidEnd] != u'&') return EFI_INVALID_PARAMETER;

  std::array<UINT8, sizeof(EFI_GUID)> guid{};
  if (!ParseHexValues<UINT8>(&configString[GuidStart], guid)) return EFI_INVALID_PARAMETER;
  header.Guid = std::bit_cast<EFI_GUID>(guid);

  const UINTN length = (*nameEnd - NameStart) / DigitsPerCharacter;
  header.NameBuffer = PoolBuffer::Zeroed((length + 1) * sizeof(CHAR16));
  if (!header.NameBuffer) return EFI_OUT_OF_RESOURCES;
  return ParseHexValues(&configString[NameStart], header.NameBuffer.As<CHAR16>().first(length)) ? EFI_SUCCESS
                                                                                                : EFI_INVALID_PARAMETER;
}
