// The translations rely on the platform to show the English of a text that they skip. The stock firmware shows "!".
#pragma once

#include "platform/uefi/types.h"

/// Wraps the HII string protocol's GetString, for the rest of the boot. The wrapper also pads the characters that take
/// two columns in a terminal, since the browser lays a page out by counting characters.
EFI_STATUS InstallLanguageFallback();
