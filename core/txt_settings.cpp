#include "core/txt_settings.h"

#include "core/store_block.h"
#include "forms/fields.h"
#include "platform/browser_store.h"

namespace {

constinit UINT8 gLastVirtualizationValue = 1;
constinit bool gTxtCapableRetrievePending = true;

}  // namespace

void RememberVirtualization(UINT8 vtEnable) { gLastVirtualizationValue = vtEnable; }

void FollowVirtualization(UINT8& txtEnable) {
  if (gLastVirtualizationValue != 1) txtEnable = gLastVirtualizationValue;
}

void AnswerTxtCapableOnce(UINT8& txtCapable) {
  if (!std::exchange(gTxtCapableRetrievePending, false)) return;
  if (fields::TxtCapable.Read(StoredSetup{}.Block()) == 1) txtCapable = 1;
}

EFI_STATUS MirrorTxtEnable(bool enabled) {
  constexpr const VarStore& Store = stores::CpuProtocolSetupVar;
  std::array<UINT8, Store.Size> block{};
  if (const EFI_STATUS status = ReadBrowserVarStore(Store.Guid, Store.Name, block); IsError(status)) return status;
  fields::TxtEnableMirror.Write(block, enabled);
  WriteBrowserVarStore(Store.Guid, Store.Name, block);
  return EFI_SUCCESS;
}
