#include "core/config_access.h"

#include "core/config_header.h"
#include "core/driver_globals.h"
#include "core/status_refresh.h"
#include "core/store_block.h"
#include "core/store_tables.h"
#include "platform/variables.h"

namespace {

/// The GUID decides whether a store is served and which image stands in for it; the NAME, which variable is used.
struct AddressedStore {
  EFI_STATUS Read(const CHAR16* configString, StoreTable accepted, BlockUse use) {
    if (const EFI_STATUS status = GetGuidAndNameFromConfigHdr(configString, Header); IsError(status)) return status;
    if (FindStore(accepted, Header.Guid) == nullptr) return EFI_NOT_FOUND;
    return ReadVarStoreBlock(Header.Name(), Header.Guid, use, Block);
  }

  ConfigHeader Header;
  PoolBuffer Block;
};

}  // namespace

EFI_STATUS ExtractConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, const CHAR16* request, const CHAR16** progress,
                         CHAR16** results) {
  if (progress == nullptr || results == nullptr || request == nullptr) return EFI_INVALID_PARAMETER;
  *progress = request;

  AddressedStore store;
  if (const EFI_STATUS status = store.Read(request, ExtractVarStoreGuidTable, BlockUse::Show); IsError(status)) {
    return status;
  }
  if (store.Header.Guid == stores::Setup.Guid) RefreshSetupStatus(store.Block);
  return gHiiConfigRouting->BlockToConfig(gHiiConfigRouting, request, store.Block.data(), store.Block.size(), results,
                                          progress);
}

EFI_STATUS RouteConfig(const EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, const CHAR16* configuration,
                       const CHAR16** progress) {
  if (configuration == nullptr || progress == nullptr) return EFI_INVALID_PARAMETER;
  *progress = configuration;

  AddressedStore store;
  EFI_STATUS status = store.Read(configuration, RouteVarStoreGuidTable, BlockUse::Save);
  if (IsError(status)) return status;

  // This comes back as the last index written. The whole block is stored all the same.
  UINTN size = store.Block.size();
  status = gHiiConfigRouting->ConfigToBlock(gHiiConfigRouting, configuration, store.Block.data(), &size, progress);
  if (IsError(status)) return status;

  const VarStore* named = FindStore(RouteConfigStoreTable, store.Header.Name());
  if (named == nullptr) return EFI_SUCCESS;
  status = SetVariable(store.Header.Name(), store.Header.Guid, named->Attributes, store.Block);
  return IsError(status) ? status : EFI_SUCCESS;
}
