// The descriptor of the SPI flash, as the PCH presents it.
#pragma once

#include "platform/uefi/types.h"

// Section selects, in their place in the FDOC register.
inline constexpr UINT32 FlashComponentSection = 0x1000;
inline constexpr UINT32 PchSoftStrapSection = 0x4000;

/// `index` is the dword's byte offset within the section. 0 if the descriptor is not valid.
UINT32 ReadFlashDescriptorDword(UINT32 sectionSelect, UINT32 index);
