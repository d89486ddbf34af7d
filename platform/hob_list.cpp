#include "platform/hob_list.h"

#include "platform/services.h"

namespace {

constexpr UINT16 EFI_HOB_TYPE_GUID_EXTENSION = 0x0004;
constexpr UINT16 EFI_HOB_TYPE_END_OF_HOB_LIST = 0xFFFF;

constexpr UINTN GenericHeaderSize = 8;
constexpr Field<UINT16> HobType{0};
constexpr Field<UINT16> HobLength{2};
constexpr Field<EFI_GUID> HobName{GenericHeaderSize};

const UINT8* FindHobList() {
  for (const auto& entry : std::span{gSystemTable->ConfigurationTable, gSystemTable->NumberOfTableEntries}) {
    if (entry.VendorGuid == EFI_HOB_LIST_GUID) return static_cast<const UINT8*>(entry.VendorTable);
  }
  return nullptr;
}

}  // namespace

Bytes FindGuidHob(const EFI_GUID& name) {
  const UINT8* next = FindHobList();
  while (next != nullptr) {
    const Bytes header{next, GenericHeaderSize};
    const UINT16 type = HobType.ReadOrZero(header);
    if (type == EFI_HOB_TYPE_END_OF_HOB_LIST) break;

    // A block that is shorter than its own header gives no way to find the next one.
    const bool named = type == EFI_HOB_TYPE_GUID_EXTENSION;
    const Bytes hob{next, HobLength.ReadOrZero(header)};
    if (hob.size() < (named ? HobName.End() : GenericHeaderSize)) break;

    if (named && HobName.Read(hob) == name) return hob.subspan(HobName.End());
    next += hob.size();
  }
  return {};
}
