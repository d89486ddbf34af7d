#include "platform/hii_strings.h"

#include <algorithm>

#include "platform/services.h"
#include "platform/variables.h"

namespace {

constexpr UINTN LongestLanguageVariable = 43;
using LanguageCode = std::array<CHAR8, LongestLanguageVariable + 1>;  // The variable need not hold a NUL.

LanguageCode PlatformLanguage() {
  LanguageCode code{};
  MutableBytes room{reinterpret_cast<UINT8*>(code.data()), LongestLanguageVariable};
  if (IsError(GetVariableInto(u"PlatformLang", EFI_GLOBAL_VARIABLE, room))) return {"en-US"};
  return code;
}

/// The codes of a package list's languages, each ended by a NUL. No buffer on failure.
PoolBuffer ListLanguages(const EFI_HII_STRING_PROTOCOL* strings, EFI_HII_HANDLE hiiHandle) {
  PoolBuffer codes;
  ReadAllocated(codes, [&](UINTN* size, void* data) {
    return strings->GetLanguages(strings, hiiHandle, static_cast<CHAR8*>(data), size);
  });
  std::ranges::replace(codes, ';', '\0');
  return codes;
}

}  // namespace

void SetStringAllLanguages(EFI_HII_HANDLE hiiHandle, EFI_STRING_ID id, const CHAR16* text) {
  const auto* strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  if (strings == nullptr) return;
  const PoolBuffer languages = ListLanguages(strings, hiiHandle);
  const CHAR8* code = languages.As<CHAR8>().data();
  for (const CHAR8& character : languages.As<CHAR8>()) {
    if (character != '\0') continue;
    strings->SetString(strings, hiiHandle, id, code, text, nullptr);
    code = &character + 1;
  }
}

EFI_STATUS SetStringInPlatformLanguage(EFI_HII_HANDLE hiiHandle, EFI_STRING_ID id, const CHAR16* text) {
  const auto* strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  if (strings == nullptr) return EFI_NOT_READY;
  return strings->SetString(strings, hiiHandle, id, PlatformLanguage().data(), text, nullptr);
}

PoolBuffer GetStringAllocated(EFI_HII_HANDLE hiiHandle, EFI_STRING_ID id) {
  PoolBuffer text;
  const auto* strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  if (strings == nullptr) return text;
  const auto readIn = [&](const CHAR8* language) {
    return ReadAllocated(text, [&](UINTN* size, void* data) {
      return strings->GetString(strings, language, hiiHandle, id, static_cast<CHAR16*>(data), size, nullptr);
    });
  };
  if (IsError(readIn(PlatformLanguage().data()))) {
    if (const PoolBuffer languages = ListLanguages(strings, hiiHandle)) readIn(languages.As<CHAR8>().data());
  }
  return text;
}
