// The translations rely on the platform to show the English of a text that they skip. The stock firmware shows "!".
#pragma once

#include "platform/uefi/types.h"

/// Wraps the HII string protocol's GetString, for the rest of the boot. The wrapper also marks the characters that take
/// two columns in a terminal, which the browser needs to know to lay out a page.
EFI_STATUS InstallLanguageFallback();
