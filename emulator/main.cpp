// What `make run` boots.
#include "emulator/board.h"

EFI_STATUS _ModuleEntryPoint(EFI_HANDLE imageHandle, EFI_SYSTEM_TABLE* systemTable) {
  BringUpBoard(imageHandle, systemTable);
  StartDriver(LoadDriver());
  ShowSetupPage();
  PowerOff();
}
