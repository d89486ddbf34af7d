// What start-up obtains for the rest of the driver. None of it changes afterwards.
#pragma once

#include "platform/uefi/hii_protocols.h"

inline constinit const EFI_HII_CONFIG_ROUTING_PROTOCOL* gHiiConfigRouting = nullptr;

/// Of the registered package list.
inline constinit EFI_HII_HANDLE gHiiHandle = nullptr;
