#include "core/default_images.h"

#include "forms/packages.h"

namespace {

Bytes FindDefaultImage(const EFI_GUID& guid) {
  for (const StoreImage& image : BuiltInDefaultImages) {
    if (image.Store->Guid == guid) return image.Contents;
  }
  return {};
}

}  // namespace

bool HasDefaultImage(const EFI_GUID& guid) { return !FindDefaultImage(guid).empty(); }

EFI_STATUS GetVarStoreDefaults(EFI_GUID guid, PoolBuffer& block) {
  const Bytes image = FindDefaultImage(guid);
  if (image.empty()) return EFI_NOT_FOUND;
  block = PoolBuffer::CopyOf(image);
  return block ? EFI_SUCCESS : EFI_NOT_FOUND;
}

EFI_STATUS BuildCpuPpiSetupVarDefaults(PoolBuffer& block) {
  return GetVarStoreDefaults(stores::CpuPpiSetupVar.Guid, block);
}
