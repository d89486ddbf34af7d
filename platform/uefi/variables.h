// Attributes and vendor GUIDs of UEFI variables.
#pragma once

#include "platform/uefi/types.h"

inline constexpr UINT32 EFI_VARIABLE_NON_VOLATILE = 1;
inline constexpr UINT32 EFI_VARIABLE_BOOTSERVICE_ACCESS = 2;
inline constexpr UINT32 EFI_VARIABLE_RUNTIME_ACCESS = 4;

inline constexpr UINT32 NonVolatileAtBoot = EFI_VARIABLE_NON_VOLATILE | EFI_VARIABLE_BOOTSERVICE_ACCESS;
inline constexpr UINT32 NonVolatileAtRuntime = NonVolatileAtBoot | EFI_VARIABLE_RUNTIME_ACCESS;

inline constexpr EFI_GUID EFI_GLOBAL_VARIABLE = "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"_guid;
