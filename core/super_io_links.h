// Links from the root form to the Super I/O pages that other drivers provide.
#pragma once

#include "platform/uefi/types.h"

/// Inserts a goto for each of the last four providers behind label 0x41 of the root form. Our root form does not
/// carry that label at present, so it stays as it was published.
void SuperIoPagesNotify(EFI_EVENT event, void* context);
