#include "emulator/language_fallback.h"

#include "emulator/terminal.h"
#include "platform/pool_buffer.h"
#include "platform/services.h"
#include "platform/uefi/hii_protocols.h"

namespace {

constinit decltype(EFI_HII_STRING_PROTOCOL::GetString) gStockGetString = nullptr;

/// The blocks from the CJK radicals to the Hangul syllables, and the full-width forms.
bool IsWide(CHAR16 character) {
  return (character >= 0x2E80 && character <= 0xD7A3) || (character >= 0xFF01 && character <= 0xFF60);
}

/// Writes as much as there is room for, and returns the size of it all.
UINTN PadWideCharacters(std::span<const CHAR16> text, MutableBytes room) {
  ByteWriter writer{room};
  UINTN size = 0;
  const auto put = [&](CHAR16 character) {
    writer.Append(BytesOf(character));
    size += sizeof character;
  };
  for (const CHAR16 character : text) {
    if (IsWide(character)) put(ExtraColumn);
    put(character);
  }
  return size;
}

EFI_STATUS GetString(const EFI_HII_STRING_PROTOCOL* self, const CHAR8* language, EFI_HII_HANDLE hiiHandle,
                     EFI_STRING_ID id, CHAR16* room, UINTN* size, void** font) {
  PoolBuffer text;
  const auto readIn = [&](const CHAR8* code) {
    return ReadAllocated(text, [&](UINTN* textSize, void* data) {
      return gStockGetString(self, code, hiiHandle, id, static_cast<CHAR16*>(data), textSize, font);
    });
  };
  EFI_STATUS status = readIn(language);
  if (status == EFI_INVALID_LANGUAGE) status = readIn("en-US");
  if (IsError(status)) return status;

  const UINTN available = *size;
  *size = PadWideCharacters(text.As<CHAR16>(), {reinterpret_cast<UINT8*>(room), available});
  return *size <= available ? EFI_SUCCESS : EFI_BUFFER_TOO_SMALL;
}

}  // namespace

EFI_STATUS InstallLanguageFallback() {
  EFI_HII_STRING_PROTOCOL* strings = nullptr;
  const EFI_STATUS status = LocateProtocol(strings);
  if (!IsError(status)) gStockGetString = std::exchange(strings->GetString, GetString);
  return status;
}
