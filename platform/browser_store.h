// The setup browser's current, unsaved copy of a buffer store. It can be reached only from within a callback.
#pragma once

#include "platform/bytes.h"

/// Fills in the bytes that the browser holds and leaves the others as they are.
EFI_STATUS ReadBrowserVarStore(const EFI_GUID& guid, const CHAR16* name, MutableBytes block);

EFI_STATUS WriteBrowserVarStore(const EFI_GUID& guid, const CHAR16* name, Bytes block);
