// A console for the user's terminal at the other end of the serial line.
//
// The stock firmware's serial console has a fixed size, speaks code page 437, does not know the F9 and F10 that
// terminals send, and holds Esc back for two seconds. This one speaks UTF-8 and the xterm sequences.
#pragma once

#include "platform/uefi/types.h"

/// Stands ahead of a character that is two columns wide, so that it also counts as two.
inline constexpr CHAR16 ExtraColumn = 0x200B;

/// Takes over the serial port and becomes the system's console. The last row is kept for `footer`.
EFI_STATUS AttachTerminal(EFI_HANDLE agent, UINT16 columns, UINT16 rows, std::u16string_view footer);

/// Prints on whichever console the system has.
void Print(const CHAR16* text);
