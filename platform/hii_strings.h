// Reading and setting the texts of a registered package list.
#pragma once

#include "platform/pool_buffer.h"
#include "platform/uefi/hii_protocols.h"

/// A language in which the text cannot be set keeps the one it has.
void SetStringAllLanguages(EFI_HII_HANDLE hiiHandle, EFI_STRING_ID id, const CHAR16* text);

/// In the language that "PlatformLang" names, or in en-US if that cannot be read.
EFI_STATUS SetStringInPlatformLanguage(EFI_HII_HANDLE hiiHandle, EFI_STRING_ID id, const CHAR16* text);

/// In the platform's language, else in the first language of the list. No buffer if neither can be had.
PoolBuffer GetStringAllocated(EFI_HII_HANDLE hiiHandle, EFI_STRING_ID id);
