#include "platform_info/pch_info.h"

#include "forms/string_ids.h"
#include "platform/bit_field.h"
#include "platform_info/flash_descriptor.h"
#include "platform_info/pci_config.h"
#include "platform_info/text_table.h"

namespace {

// Device ids of the LPC bridge.
constexpr NumberRange LynxPointLp{0x9C41, 0x9C47};
constexpr NumberRange WildcatPointLp{0x9CC1, 0x9CCB};

constexpr NumberSetText Names[] = {
    {{{0x8C41}, {0x8C49}, {0x8C4B}, {0x8C4F}}, u"LynxPoint QM87"},
    {{LynxPointLp}, u"LynxPoint-LP"},
    {{WildcatPointLp}, u"WildcatPoint-LP"},
    {{{0x8CC2}, {0x8CC4}, {0x8CC6}}, u"9 Series PCH Desktop"},
};

struct SteppingGroup {
  NumberSet DeviceIds;
  std::initializer_list<NumberText> Revisions;
};

constexpr SteppingGroup SteppingGroups[] = {
    {{{0x8C41, 0x8C42},
      {0x8C44},
      {0x8C46},
      {0x8C49, 0x8C4C},
      {0x8C4E, 0x8C50},
      {0x8C52},
      {0x8C54},
      {0x8C56},
      {0x8C58},
      {0x8C5C}},
     {{4, u"C1 Stepping"}, {5, u"C2 Stepping"}}},
    {{{0x8CC1, 0x8CC6}}, {{0, u"A0 Stepping"}}},
    {{LynxPointLp}, {{2, u"B0 Stepping"}, {3, u"B1 Stepping"}, {4, u"B2 Stepping"}}},
    {{WildcatPointLp}, {{1, u"B0 Stepping"}, {2, u"B1 Stepping"}, {3, u"B2 Stepping"}}},
};

constexpr BitField<UINT32> ReadClockFrequency{29, 27};  // Of the first dword of the component section
constexpr NumberText SpiFrequencies[] = {{0, u"20 MHz"}, {1, u"33 MHz"}, {4, u"50 MHz"}};

const CHAR16* SteppingText(UINT16 deviceId, UINT8 revision) {
  for (const SteppingGroup& group : SteppingGroups) {
    if (Contains(group.DeviceIds, deviceId)) return TextFor(group.Revisions, revision, u"Unknown Stepping");
  }
  return nullptr;
}

}  // namespace

void InitPchInfoStrings(EFI_HII_HANDLE hiiHandle) {
  const UINT16 deviceId = LpcBridge.DeviceId();
  const UINT8 revision = LpcBridge.RevisionId();
  SetStringIfKnown(hiiHandle, StrPchName, TextFor(Names, deviceId));
  SetStringIfKnown(hiiHandle, StrPchStepping, SteppingText(deviceId, revision));

  const UINT32 frequency = ReadClockFrequency.Of(ReadFlashDescriptorDword(FlashComponentSection, 0));
  SetStringIfKnown(hiiHandle, StrSpiReadFrequency, TextFor(SpiFrequencies, frequency));
}
