// Edits a global variable that lists console devices, such as "ConOut", one device and one write at a time.
//
// The variable also lists consoles that are not ours, and the operating system can write it. So it is left as it is
// whenever it exists but cannot be read or is malformed.
#pragma once

#include <span>

#include "platform/uefi/types.h"

/// A device path in its text form.
using DisplayPathEntry = const CHAR16*;
using DisplayPathList = std::span<const DisplayPathEntry>;

// Without the protocol that converts the texts, none of these touches the variable.

/// Appends those that the variable does not hold yet, creating it if need be.
void AppendDevicePathsToVariable(const CHAR16* variableName, DisplayPathList list);

/// The variable goes with its last instance.
void RemoveDevicePathsFromVariable(const CHAR16* variableName, DisplayPathList list);

/// Whether the variable opens with the first path of the list.
bool IsFirstDevicePathInVariable(const CHAR16* variableName, DisplayPathList list);
