#include "platform_info/flash_descriptor.h"

#include "platform/bit_field.h"
#include "platform_info/pci_config.h"

namespace {

constexpr UINTN RCBA = 0xF0;  // Of the LPC bridge
constexpr BitField<UINTN> RootComplexBase{31, 14};

// The SPI host interface, from the root complex base.
constexpr UINTN HSFS = 0x3804;
constexpr Bit FlashDescriptorValid{14};
constexpr UINTN FDOC = 0x38B0;
constexpr UINTN FDOD = 0x38B4;

}  // namespace

UINT32 ReadFlashDescriptorDword(UINT32 sectionSelect, UINT32 index) {
  const UINTN base = RootComplexBase.InPlace(ReadMmio32(LpcBridge.Register(RCBA)));
  if (!FlashDescriptorValid.IsSetIn(ReadMmio16(base + HSFS))) return 0;
  AndOrMmio32(base + FDOC, 0, sectionSelect | index);
  return ReadMmio32(base + FDOD);
}
