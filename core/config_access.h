// How the setup browser reads and saves the stores, one store per call.
#pragma once

#include "platform/uefi/hii_protocols.h"

EFI_STATUS ExtractConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL* self, const CHAR16* request, const CHAR16** progress,
                         CHAR16** results);

EFI_STATUS RouteConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL* self, const CHAR16* configuration,
                       const CHAR16** progress);
