// The UEFI protocols that only the emulated board needs. Each table is declared as far as the last member in use.
#pragma once

#include "platform/uefi/types.h"

struct EFI_INPUT_KEY {
  UINT16 ScanCode;
  CHAR16 UnicodeChar;
};

struct EFI_SIMPLE_TEXT_INPUT_PROTOCOL {
  using This = EFI_SIMPLE_TEXT_INPUT_PROTOCOL*;

  EFI_STATUS (*Reset)(This, BOOLEAN);
  EFI_STATUS (*ReadKeyStroke)(This, EFI_INPUT_KEY* key);
  EFI_EVENT WaitForKey;
};

struct SIMPLE_TEXT_OUTPUT_MODE {
  UINT32 MaxMode;
  UINT32 Mode;
  UINT32 Attribute;
  UINT32 CursorColumn;
  UINT32 CursorRow;
  BOOLEAN CursorVisible;
};

struct EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL {
  using This = EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL*;

  EFI_STATUS (*Reset)(This, BOOLEAN);
  EFI_STATUS (*OutputString)(This, const CHAR16* text);
  EFI_STATUS (*TestString)(This, const CHAR16* text);
  EFI_STATUS (*QueryMode)(This, UINTN mode, UINTN* columns, UINTN* rows);
  EFI_STATUS (*SetMode)(This, UINTN mode);
  EFI_STATUS (*SetAttribute)(This, UINTN attribute);
  EFI_STATUS (*ClearScreen)(This);
  EFI_STATUS (*SetCursorPosition)(This, UINTN column, UINTN row);
  EFI_STATUS (*EnableCursor)(This, BOOLEAN visible);
  SIMPLE_TEXT_OUTPUT_MODE* Mode;
};

struct EFI_SERIAL_IO_PROTOCOL {
  static constexpr EFI_GUID Guid = "BB25CF6F-F1D4-11D2-9A0C-0090273FC1FD"_guid;
  using This = EFI_SERIAL_IO_PROTOCOL*;

  UINT32 Revision;
  UnusedMember Reset, SetAttributes, SetControl;
  EFI_STATUS (*GetControl)(This, UINT32* control);
  EFI_STATUS (*Write)(This, UINTN* size, const void* data);
  EFI_STATUS (*Read)(This, UINTN* size, void* data);
};
inline constexpr UINT32 EFI_SERIAL_INPUT_BUFFER_EMPTY = 0x100;

struct EFI_FILE_PROTOCOL {
  using This = EFI_FILE_PROTOCOL*;

  UINT64 Revision;
  EFI_STATUS (*Open)(This, EFI_FILE_PROTOCOL** file, const CHAR16* name, UINT64 mode, UINT64 attributes);
  EFI_STATUS (*Close)(This);
  UnusedMember Delete;
  EFI_STATUS (*Read)(This, UINTN* size, void* data);
  UnusedMember Write;
  EFI_STATUS (*GetPosition)(This, UINT64* position);
  EFI_STATUS (*SetPosition)(This, UINT64 position);
};
inline constexpr UINT64 EFI_FILE_MODE_READ = 1;

struct EFI_SIMPLE_FILE_SYSTEM_PROTOCOL {
  static constexpr EFI_GUID Guid = "964E5B22-6459-11D2-8E39-00A0C969723B"_guid;

  UINT64 Revision;
  EFI_STATUS (*OpenVolume)(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL*, EFI_FILE_PROTOCOL** root);
};
