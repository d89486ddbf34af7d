// The protocols of the board's other firmware, declared as far as this driver uses them.
#pragma once

#include "platform/uefi/types.h"

struct ResetOverrideProtocol {
  static constexpr EFI_GUID Guid = "DB63592C-B8CC-44C8-918C-51F534598A5A"_guid;

  void (*Reset)(ResetOverrideProtocol* self, UINTN kind);
};

/// The message-box service. The first two arguments of both members are always null.
struct PopupProtocol {
  static constexpr EFI_GUID Guid = "D617FF8A-0967-470D-9C6F-A7B40AE42703"_guid;
  static constexpr UINT32 Confirmed = 2;

  std::array<UnusedMember, 4> Members0To3;
  UINT32 (*Ask)(void*, void*, UINT32 lineCount, const CHAR16** lines, UINT32, UINT32);
  void (*Show)(void*, void*, UINT32 lineCount, const CHAR16** lines);
};

/// Each member reports a failure by a non-zero `error`.
struct IccClockSettingsProtocol {
  static constexpr EFI_GUID Guid = "8E8CBC58-834C-41E3-B8CA-F00CCF5A717C"_guid;

  void (*GetInfo)(void* record, UINT8* count, UINT32* error);
  void (*GetMask)(UINTN selector, UINT32* mask, UINT32* error);
  std::array<UnusedMember, 6> Members2To7;
  void (*Apply)(UINT8 index, UINT32* error);
};

struct [[gnu::packed]] AmtProbeProtocol {
  static constexpr EFI_GUID Guid = "02F5DD2D-AD22-4AD0-8388-D1265EABDCB7"_guid;

  std::array<UINT8, 0x56> Unused;
  UINT32 PlatformType;
};

/// Only its presence counts.
struct AmtProbeAltProtocol {
  static constexpr EFI_GUID Guid = "6725E645-4A7F-9969-82EC-D18721DE5A57"_guid;
};

/// Only its presence on a graphics output handle counts.
struct GopTestProtocol {
  static constexpr EFI_GUID Guid = "B79F5BEE-2727-48D3-8906-E5FB1F4B3329"_guid;
};

/// Announces another driver's page for a Super I/O chip.
struct SuperIoPageProtocol {
  static constexpr EFI_GUID Guid = "84820BE3-9822-4C4B-BB7C-6CCD8A731FC4"_guid;

  std::array<UINT8, 24> Unused;
  EFI_GUID FormsetGuid;
};
