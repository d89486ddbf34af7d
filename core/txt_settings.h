// Keeps the Trusted Execution Technology (TXT) questions in line with what they depend on.
#pragma once

#include "platform/uefi/types.h"

void RememberVirtualization(UINT8 vtEnable);

/// TXT needs virtualization: unless that was last seen enabled, TXT takes its value.
void FollowVirtualization(UINT8& txtEnable);

/// The block that the browser holds can lag behind the stored capability. The first call catches up with it.
void AnswerTxtCapableOnce(UINT8& txtCapable);

/// Copies the setting into the browser's unsaved "CpuProtocolSetupVar". Fails only if that cannot be read.
EFI_STATUS MirrorTxtEnable(bool enabled);
