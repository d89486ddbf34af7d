#include "platform_info/cpu_info.h"

#include "forms/fields.h"
#include "forms/string_ids.h"
#include "platform/processor_registers.h"
#include "platform/text_buffer.h"
#include "platform_info/pci_config.h"
#include "platform_info/text_table.h"

namespace {

struct Processor {
  UINT32 Signature;
  const CHAR16* Family;
  const CHAR16* CodeName;
};

constexpr const CHAR16* FourthGeneration = u"4th Generation Intel(R) Core Processors";
constexpr const CHAR16* FifthGeneration = u"5th Generation Intel(R) Core Processors";
constexpr const CHAR16* EitherGeneration = u"4th/5th Generation Intel(R) Core Processors";
constexpr const CHAR16* Unknown = u"Unknown";

constexpr Processor Processors[] = {
    {CpuHaswell, FourthGeneration, u"Haswell"},
    {CpuBroadwellUlt, EitherGeneration, u"Broadwell ULT"},
    {CpuHaswellUlt, EitherGeneration, u"Haswell ULT"},
    {CpuCrystalwell, EitherGeneration, u"Crystalwell"},
    {CpuBroadwellH, FifthGeneration, u"Broadwell-H (Brystalwell)"},
};
constexpr Processor UnknownProcessor{0, EitherGeneration, Unknown};

/// Some steppings share their CPUID number and differ in the host bridge's revision.
struct Stepping {
  UINT32 Signature;
  UINT32 Number;
  NumberRange HostBridgeRevisions;
  const CHAR16* Text;
};

constexpr NumberRange AnyRevision{0, 0xFF};

/// The first row that matches holds.
constexpr Stepping Steppings[] = {
    {CpuHaswell, 3, AnyRevision, u"C0 Stepping"},     {CpuBroadwellUlt, 3, AnyRevision, u"D0 Stepping"},
    {CpuBroadwellUlt, 4, {8}, u"E0 Stepping"},        {CpuBroadwellUlt, 4, {9}, u"F0 Stepping"},
    {CpuBroadwellUlt, 4, AnyRevision, nullptr},       {CpuHaswellUlt, 1, AnyRevision, u"C0 Stepping"},
    {CpuCrystalwell, 1, AnyRevision, u"C0 Stepping"}, {CpuBroadwellH, 0, AnyRevision, u"D0 Stepping"},
    {CpuBroadwellH, 1, {6}, u"E0 Stepping"},          {CpuBroadwellH, 1, {8}, u"E0 Stepping"},
    {CpuBroadwellH, 1, {0x0A}, u"G0 Stepping"},       {CpuBroadwellH, 1, AnyRevision, nullptr},
};

/// By the host bridge's device id.
constexpr NumberSetText Segments[] = {
    {{{0x0C04}, {0x0A04}, {0x0D04}, {0x0A0C}, {0x1604}, {0x1614}}, u" Mobile"},
    {{{0x0C00}, {0x0D00}, {0x1600}, {0x1610}}, u" Desktop"},
    {{{0x0C08}, {0x0D08}, {0x1608}, {0x1618}}, u" Server"},
};

constexpr NumberText CacheWays[] = {
    {2, u" 2-Way"}, {4, u" 4-Way"}, {8, u" 8-Way"}, {12, u" 12-Way"}, {16, u" 16-Way"}, {24, u" 24-Way"},
};

constexpr std::array<EFI_STRING_ID, 3> CacheStrings{StrCpuL1Cache, StrCpuL2Cache, StrCpuL3Cache};

constexpr BitField<UINTN> GraphicsTier{5, 4};  // Of the integrated graphics' device id
constexpr std::array GraphicsTiers{u"GT1", u"GT2", u"GT3", u"unknown"};

UINT32 GetCpuStepping() { return cpuid::Stepping.Of(Cpuid(cpuid::VersionInfo).Eax); }

UINT32 GetMicrocodeRevision() {
  // CPUID loads the revision into the register, and leaves it alone if there is no update.
  WriteMsr64(msr::IA32_BIOS_SIGN_ID, 0);
  Cpuid(cpuid::VersionInfo);
  return msr::MicrocodeRevision.Of(ReadMsr64(msr::IA32_BIOS_SIGN_ID));
}

const CHAR16* SteppingText(UINT32 signature, UINT8 hostBridgeRevision) {
  const UINT32 number = GetCpuStepping();
  for (const Stepping& row : Steppings) {
    if (row.Signature == signature && row.Number == number && row.HostBridgeRevisions.Contains(hostBridgeRevision)) {
      return row.Text;
    }
  }
  return Unknown;
}

void SetIdentityStrings(EFI_HII_HANDLE hiiHandle) {
  const UINT16 hostBridgeId = HostBridge.DeviceId();
  const UINT8 hostBridgeRevision = HostBridge.RevisionId();
  const UINT32 version = Cpuid(cpuid::VersionInfo).Eax;

  const auto* found = std::ranges::find(Processors, version & cpuid::FamilyAndModelMask, &Processor::Signature);
  const bool known = found != std::end(Processors);
  const Processor& processor = known ? *found : UnknownProcessor;

  SetStringAllLanguages(hiiHandle, StrCpuFamily, processor.Family);
  if (known) SetStringIfKnown(hiiHandle, StrCpuStepping, SteppingText(processor.Signature, hostBridgeRevision));
  SetStringAllLanguages(hiiHandle, StrCpuModel,
                        TextBuffer{}.Append(processor.CodeName).Append(TextFor(Segments, hostBridgeId, u"")).Text());
  SetStringAllLanguages(hiiHandle, StrCpuId, TextBuffer{}.FormatHex(version).Text());
}

void SetBrandStrings(EFI_HII_HANDLE hiiHandle) {
  TextBuffer buffer;
  for (const UINT32 leaf : cpuid::BrandString) {
    const CpuidResult registers = Cpuid(leaf);
    for (const UINT8 character : BytesOf(registers)) buffer.Append(character);
  }
  const std::u16string_view brand = buffer.Text();
  SetStringAllLanguages(hiiHandle, StrCpuBrand, brand.data() + std::min(brand.find_first_not_of(u' '), brand.size()));

  // The brand closes with the frequency, as in "2.40GHz".
  const UINTN point = brand.find(u'.');
  if (point != std::u16string_view::npos && point > 0) {
    SetStringAllLanguages(hiiHandle, StrCpuCoreFrequency, &brand[point - 1]);
  }
}

void SetCacheStrings(EFI_HII_HANDLE hiiHandle) {
  // With "Limit CPUID maximum value" on, the leaf answers with another one's data, which may never end the list.
  if (Cpuid(cpuid::HighestLeaf).Eax < cpuid::CacheParameters) return;
  constexpr UINT32 MostCaches = 32;

  for (UINT32 subLeaf = 0; subLeaf < MostCaches; ++subLeaf) {
    const CpuidResult cache = CpuidEx(cpuid::CacheParameters, subLeaf);
    if (cpuid::CacheType.Of(cache.Eax) == 0) return;
    const UINT32 level = cpuid::CacheLevel.Of(cache.Eax);
    if (level == 0 || level > CacheStrings.size()) continue;

    const UINT32 ways = cpuid::WaysLessOne.Of(cache.Ebx) + 1;
    const UINT32 partitions = cpuid::PartitionsLessOne.Of(cache.Ebx) + 1;
    const UINT32 lineSize = cpuid::LineSizeLessOne.Of(cache.Ebx) + 1;
    const UINT32 sets = cache.Ecx + 1;
    TextBuffer text;
    text.FormatDecimal(ways * partitions * lineSize * sets / 1024)
        .Append(u" KB")
        .Append(TextFor(CacheWays, ways, u" "));
    SetStringAllLanguages(hiiHandle, CacheStrings[level - 1], text.Text());
  }
}

void SetMicrocodeString(EFI_HII_HANDLE hiiHandle) {
  const UINT32 revision = GetMicrocodeRevision();
  TextBuffer text;
  text.FormatDecimal(revision).Append(u" (0x").FormatHex(revision).Append(u')');
  if (revision == 0) text.Append(u" - No Update Applied!");
  SetStringAllLanguages(hiiHandle, StrCpuMicrocode, text.Text());
}

void SetGraphicsString(EFI_HII_HANDLE hiiHandle) {
  constexpr UINT16 NoDevice = 0xFFFF;
  const UINT16 id = IntegratedGraphics.DeviceId();
  if (id == NoDevice) return;
  TextBuffer text;
  text.Append(GraphicsTiers[GraphicsTier.Of(id)]).Append(u" (PCI DevID = 0x").FormatHex(id).Append(u')');
  SetStringAllLanguages(hiiHandle, StrGtInfo, text.Text());
}

}  // namespace

void InitCpuInfoStrings(EFI_HII_HANDLE hiiHandle) {
  SetIdentityStrings(hiiHandle);
  SetBrandStrings(hiiHandle);
  SetCacheStrings(hiiHandle);
  SetMicrocodeString(hiiHandle);
  SetGraphicsString(hiiHandle);
}
