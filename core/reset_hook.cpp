#include "core/reset_hook.h"

#include "core/outside_protocols.h"
#include "platform/services.h"

namespace {

/// The service that the hook replaced. Null until it is armed.
constinit EFI_RESET_SYSTEM gSavedResetSystem = nullptr;

void SetResetSystem(EFI_RESET_SYSTEM service) {
  gRuntimeServices->ResetSystem = service;
  UpdateTableCrc(gRuntimeServices->Hdr);
}

void ResetSystemHook(EFI_RESET_TYPE resetType, EFI_STATUS resetStatus, UINTN dataSize, void* resetData) {
  constexpr UINTN OverrideKind = 4;  // The protocol's own number, whatever reset was asked for.
  if (auto* resetOverride = FindProtocol<ResetOverrideProtocol>()) {
    resetOverride->Reset(resetOverride, OverrideKind);
  } else {
    gSavedResetSystem(resetType, resetStatus, dataSize, resetData);
  }
}

/// The runtime table outlives this driver's memory.
void RestoreResetSystem(EFI_EVENT /*event*/, void* /*context*/) { SetResetSystem(gSavedResetSystem); }

}  // namespace

void ArmResetSystemHook() {
  if (IsResetSystemHookArmed()) return;
  EFI_EVENT event = nullptr;
  if (IsError(
          gBootServices->CreateEvent(EVT_SIGNAL_EXIT_BOOT_SERVICES, TPL_NOTIFY, RestoreResetSystem, nullptr, &event))) {
    return;
  }
  gSavedResetSystem = gRuntimeServices->ResetSystem;
  SetResetSystem(ResetSystemHook);
}

bool IsResetSystemHookArmed() { return gSavedResetSystem != nullptr; }
