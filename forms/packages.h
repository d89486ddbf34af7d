// What the build makes of the pages. The definitions come from forms/encoder/ and are linked as constant data.
#pragma once

#include "forms/stores.h"
#include "platform/uefi/ifr.h"

/// Names both the formset and its package list.
inline constexpr EFI_GUID AdvancedFormsetGuid = "78D3BC87-78A3-4996-B813-1844050889F7"_guid;
inline constexpr EFI_FORM_ID RootFormId = 1;

// Package arrays: a UINT32 length that counts itself, then whole HII packages back to back.
extern const Bytes AdvancedStringPackages;
extern const Bytes AdvancedFormPackages;

struct StoreImage {
  const VarStore* Store;
  Bytes Contents;
};

/// What stands for a store as long as its variable does not exist.
extern const std::span<const StoreImage> BuiltInDefaultImages;

/// The standard defaults of the other stores, which the platform has to create. Not linked into the driver.
extern const std::span<const StoreImage> PlatformStoreDefaults;
