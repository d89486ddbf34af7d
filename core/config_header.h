// The <ConfigHdr> that opens a configuration string: "GUID=<32 digits>&NAME=<4 digits per character>&PATH=...".
#pragma once

#include "platform/pool_buffer.h"

struct ConfigHeader {
  EFI_GUID Guid{};
  PoolBuffer NameBuffer;

  const CHAR16* Name() const { return NameBuffer.As<CHAR16>().data(); }
};

/// Goes by the positions of the characters: it reads neither the keywords nor the PATH.
EFI_STATUS GetGuidAndNameFromConfigHdr(const CHAR16* configString, ConfigHeader& header);
