// Stands in for the board's other firmware in the virtual machine. A step that fails says so and stops the machine.
#pragma once

#include "platform/uefi/system_table.h"

/// Does what the board has done by the time it dispatches the driver: sets up the console and the language, creates
/// the stores that have no default image, and connects the controllers.
void BringUpBoard(EFI_HANDLE application, EFI_SYSTEM_TABLE* systemTable);

/// Loads the driver from the boot volume, without starting it.
EFI_HANDLE LoadDriver();
void StartDriver(EFI_HANDLE driver);

/// Opens the browser on the page that the driver has published, and returns when the user leaves it.
void ShowSetupPage();

[[noreturn]] void PowerOff();

/// If `status` is an error: says what could not be done, waits for a key and powers off.
void Require(EFI_STATUS status, const CHAR16* task);
