#include "platform/package_list.h"

#include "platform/uefi/ifr.h"

namespace {

Bytes PackagesOf(Bytes packageArray) { return packageArray.subspan(sizeof(UINT32)); }

}  // namespace

PoolBuffer BuildPackageList(const EFI_GUID& guid, std::initializer_list<Bytes> packageArrays) {
  constexpr EFI_HII_PACKAGE_HEADER EndPackage{sizeof(EFI_HII_PACKAGE_HEADER), EFI_HII_PACKAGE_END};
  UINTN size = sizeof(EFI_HII_PACKAGE_LIST_HEADER) + sizeof EndPackage;
  for (const Bytes packageArray : packageArrays) size += PackagesOf(packageArray).size();

  PoolBuffer list = PoolBuffer::Zeroed(size);
  ByteWriter writer{list};
  writer.Append(BytesOf(EFI_HII_PACKAGE_LIST_HEADER{guid, static_cast<UINT32>(size)}));
  for (const Bytes packageArray : packageArrays) writer.Append(PackagesOf(packageArray));
  writer.Append(BytesOf(EndPackage));
  return list;
}
