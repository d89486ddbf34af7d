// The protocols of the Human Interface Infrastructure. Each table is declared as far as the last member in use.
#pragma once

#include "platform/uefi/ifr.h"

using EFI_HII_HANDLE = void*;

struct EFI_HII_DATABASE_PROTOCOL {
  static constexpr EFI_GUID Guid = "EF9FC172-A1B2-4693-B327-6D32FC416042"_guid;
  using This = const EFI_HII_DATABASE_PROTOCOL*;

  EFI_STATUS (*NewPackageList)(This, const void* list, EFI_HANDLE driver, EFI_HII_HANDLE* handle);
  EFI_STATUS (*RemovePackageList)(This, EFI_HII_HANDLE handle);
  EFI_STATUS (*UpdatePackageList)(This, EFI_HII_HANDLE handle, const void* list);
  UnusedMember ListPackageLists;
  EFI_STATUS (*ExportPackageLists)(This, EFI_HII_HANDLE handle, UINTN* size, void* buffer);
};

struct EFI_HII_STRING_PROTOCOL {
  static constexpr EFI_GUID Guid = "0FD96974-23AA-4CDC-B9CB-98D17750322A"_guid;
  using This = const EFI_HII_STRING_PROTOCOL*;

  UnusedMember NewString;
  EFI_STATUS (*GetString)(This, const CHAR8* language, EFI_HII_HANDLE, EFI_STRING_ID, CHAR16*, UINTN*, void** font);
  EFI_STATUS (*SetString)(This, EFI_HII_HANDLE, EFI_STRING_ID, const CHAR8* language, const CHAR16*, const void* font);
  EFI_STATUS (*GetLanguages)(This, EFI_HII_HANDLE handle, CHAR8* languages, UINTN* size);
};

struct EFI_HII_CONFIG_ROUTING_PROTOCOL {
  static constexpr EFI_GUID Guid = "587E72D7-CC50-4F79-8209-CA291FC1A10F"_guid;
  using This = const EFI_HII_CONFIG_ROUTING_PROTOCOL*;

  UnusedMember ExtractConfig, ExportConfig, RouteConfig;
  EFI_STATUS (*BlockToConfig)(This, const CHAR16* request, const UINT8*, UINTN, CHAR16**, const CHAR16** progress);
  EFI_STATUS (*ConfigToBlock)(This, const CHAR16* config, UINT8* block, UINTN* size, const CHAR16** progress);
};

enum EFI_BROWSER_ACTION : UINTN {
  EFI_BROWSER_ACTION_CHANGING = 0,
  EFI_BROWSER_ACTION_RETRIEVE = 2,
  EFI_BROWSER_ACTION_DEFAULT_STANDARD = 0x1000,
};

using EFI_BROWSER_ACTION_REQUEST = UINTN;

/// Only the members in use. The browser's union is packed, so it can lie at any address.
union [[gnu::packed]] EFI_IFR_TYPE_VALUE {
  UINT8 u8;
  UINT32 u32;
};

struct EFI_HII_CONFIG_ACCESS_PROTOCOL {
  static constexpr EFI_GUID Guid = "330D4706-F2A0-4E4F-A369-B66FA8D54385"_guid;
  using This = const EFI_HII_CONFIG_ACCESS_PROTOCOL*;

  EFI_STATUS (*ExtractConfig)(This, const CHAR16* request, const CHAR16** progress, CHAR16** results);
  EFI_STATUS (*RouteConfig)(This, const CHAR16* configuration, const CHAR16** progress);
  EFI_STATUS (*Callback)(This, EFI_BROWSER_ACTION, EFI_QUESTION_ID, UINT8 type, EFI_IFR_TYPE_VALUE*, UINTN* request);
};

struct EFI_FORM_BROWSER2_PROTOCOL {
  static constexpr EFI_GUID Guid = "B9D4C360-BCFB-4F9B-9298-53C136982258"_guid;
  using This = const EFI_FORM_BROWSER2_PROTOCOL*;

  EFI_STATUS (*SendForm)(This, const EFI_HII_HANDLE*, UINTN count, const EFI_GUID*, EFI_FORM_ID, const void*, UINTN*);
  EFI_STATUS (*BrowserCallback)(This, UINTN* size, CHAR16* data, BOOLEAN retrieve, const EFI_GUID*, const CHAR16* name);
};
