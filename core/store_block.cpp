#include "core/store_block.h"

#include "core/default_images.h"
#include "platform/variables.h"

EFI_STATUS ReadVarStoreBlock(const CHAR16* name, const EFI_GUID& guid, BlockUse use, PoolBuffer& block) {
  const EFI_STATUS status = GetVariableAllocated(name, guid, block);
  if (!IsError(status)) return status;
  if (use == BlockUse::Save && status != EFI_NOT_FOUND && HasDefaultImage(guid)) return status;
  return GetVarStoreDefaults(guid, block);
}

EFI_STATUS GetCpuPpiSetupVar(PoolBuffer& block) {
  const EFI_STATUS status = GetVariableAllocated(stores::CpuPpiSetupVar.Name, stores::CpuPpiSetupVar.Guid, block);
  return status == EFI_NOT_FOUND ? BuildCpuPpiSetupVarDefaults(block) : status;
}

EFI_STATUS GetSaPpiSetupVar(PoolBuffer& block) {
  return GetVariableAllocated(stores::SaPpiSetupVar.Name, stores::SaPpiSetupVar.Guid, block);
}

EFI_STATUS WriteStore(const VarStore& store, Bytes block) {
  return SetVariable(store.Name, store.Guid, store.Attributes, block);
}

StoredSetup::StoredSetup() : status_(GetVariableInto(stores::Setup.Name, stores::Setup.Guid, block_)) {}

void StoredSetup::Store() const {
  if (!block_.empty()) WriteStore(stores::Setup, block_);
}
