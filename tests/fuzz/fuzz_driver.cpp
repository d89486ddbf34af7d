// Feeds the driver what others control: configuration strings, variables, hand-off blocks, drives and CPUID answers.
#include <fuzzer/FuzzedDataProvider.h>

#include "forms/stores.h"
#include "tests/fake/firmware.h"

namespace fake {
namespace {

class Input : public FuzzedDataProvider {
 public:
  using FuzzedDataProvider::FuzzedDataProvider;

  Blob Take(UINTN most) { return ConsumeBytes<UINT8>(ConsumeIntegralInRange<UINTN>(0, most)); }
  UINTN Below(UINTN limit) { return ConsumeIntegralInRange<UINTN>(0, limit - 1); }

  /// Up to `most` bytes, which cost little input however many they are.
  Blob Sparse(UINTN most) {
    Blob blob(Below(most + 1), ConsumeIntegral<UINT8>());
    for (UINTN count = Below(8); count > 0 && !blob.empty(); --count) {
      blob[Below(blob.size())] = ConsumeIntegral<UINT8>();
    }
    return blob;
  }

  const VarStore& Store() { return ConsumeBool() ? stores::Setup : *PickValueInArray(FormsetStores); }

  /// Nodes of any kind. A path has no stated size, so a length may be too small, but never points past the path.
  Blob Nodes() {
    Blob nodes;
    for (UINTN count = Below(6); count > 0; --count) {
      const Blob body = Take(8);
      const auto length = static_cast<UINT16>(Below(16) == 1 ? Below(4) : 4 + body.size());
      const Blob choices[] = {Pci(31, static_cast<UINT8>(Below(6))), Sata(static_cast<UINT8>(Below(8))),
                              EndOfInstance(), PciRoot() + Pci(2, 0) + AcpiAdr(0x80010160),
                              Pack(PickValueInArray<UINT16>({0x0101, 0x1203, 0xFF7F, 0x0181, 0x4242}), length) + body};
      nodes = nodes + choices[Below(std::size(choices))];
    }
    return nodes;
  }

  /// A sound string with some of its characters replaced, and cut anywhere.
  std::vector<CHAR16> ConfigString(bool withValues) {
    const VarStore& store = Store();
    std::u16string text = ConfigHdr(store.Guid, ConsumeBool() ? store.Name : Store().Name);
    for (UINTN count = Below(3); count > 0; --count) {
      text += withValues ? Assignment(Below(1500), Take(8)) : Range(Below(1500), Below(64));
    }
    for (UINTN count = Below(4); count > 0; --count) text[Below(text.size())] = ConsumeIntegral<UINT16>();
    if (Below(4) == 1) text.resize(Below(text.size()));
    return {text.c_str(), text.c_str() + text.size() + 1};  // With no room to spare behind it.
  }
};

void ArrangeVariables(Input& input, Firmware& firmware) {
  for (const VarStore* store : FormsetStores) {
    const Blob data = input.ConsumeBool() ? input.Sparse(store->Size + 100) : Blob(store->Size, 1);
    if (!data.empty()) firmware.Variables[KeyOf(store->Name, store->Guid)] = {data, store->Attributes};
  }
  const std::pair<VariableKey, Blob> others[] = {
      {KeyOf(u"ConOut", EFI_GLOBAL_VARIABLE), input.Nodes() + (input.ConsumeBool() ? input.Take(40) : EndOfPath())},
      {KeyOf(u"PlatformLang", EFI_GLOBAL_VARIABLE), input.Sparse(50)},
      {KeyOf(u"RapidStartData", "F9F0B131-F346-4F16-80DD-F941072B3A7D"_guid), input.Sparse(210)},
  };
  for (const auto& [key, data] : others) {
    if (!data.empty()) firmware.Variables[key] = {data};
  }
}

void ArrangeDevices(Input& input, Firmware& firmware) {
  Blob hobs;
  for (UINTN count = input.Below(4); count > 0; --count) {
    Blob hob = input.ConsumeBool() ? GuidHob(TxtHobGuid, input.Take(10)) : GuidHob(TimingHobGuid, input.Sparse(12000));
    if (input.Below(4) == 1) Put(hob, 0, input.ConsumeIntegral<UINT16>());
    if (input.Below(4) == 1) {
      const UINTN length = input.Below(25);
      Put(hob, 2, static_cast<UINT16>(length));
      hob.resize(std::max<UINTN>(length, 8));
    }
    hobs = hobs + hob;
  }
  firmware.Attached.SetHobs(hobs);

  for (UINTN count = input.Below(3); count > 0; --count) {
    Blob identify = input.Sparse(512);
    identify.resize(512);
    for (const UINTN word : {0U, 83U, 100U, 102U, 106U, 117U}) Put(identify, 2 * word, input.ConsumeIntegral<UINT32>());
    firmware.Attached.Attach({input.Nodes() + EndOfPath(), identify,
                              input.ConsumeBool() ? IdeInterfaceGuid : EFI_DISK_INFO_AHCI_INTERFACE_GUID,
                              static_cast<UINT32>(input.Below(3)), static_cast<UINT32>(input.Below(3))});
  }
}

void ArrangeProcessor(Input& input, Hardware& board) {
  const auto scramble = [&](CpuidResult& leaf) {
    if (input.ConsumeBool()) input.ConsumeData(&leaf, sizeof leaf);
  };
  for (auto& [key, leaf] : board.Leaves) scramble(leaf);
  scramble(board.OtherLeaves);
  board.Msrs[0xCE] = input.ConsumeIntegral<UINT64>();
  board.MicrocodeRevision = input.ConsumeIntegral<UINT32>();
}

void UseDriver(Input& input, Firmware& firmware) {
  const auto* access = firmware.Find<EFI_HII_CONFIG_ACCESS_PROTOCOL>();
  const CHAR16* progress = nullptr;
  for (int step = 0; step < 3; ++step) {
    CHAR16* results = nullptr;
    if (!IsError(access->ExtractConfig(access, input.ConfigString(false).data(), &progress, &results))) {
      firmware.Free(results);
    }
    access->RouteConfig(access, input.ConfigString(true).data(), &progress);

    // Not CHANGING, which takes nothing from outside, and whose reset hook would outlast this run.
    EFI_IFR_TYPE_VALUE value{.u8 = input.ConsumeIntegral<UINT8>()};
    access->Callback(access, input.ConsumeBool() ? EFI_BROWSER_ACTION_DEFAULT_STANDARD : EFI_BROWSER_ACTION_RETRIEVE,
                     input.PickValueInArray<EFI_QUESTION_ID>({10018, 10012, 10034, 10039, 10040, 10041, 10106, 10119}),
                     0, &value, nullptr);
  }
}

}  // namespace
}  // namespace fake

extern "C" int LLVMFuzzerTestOneInput(const UINT8* data, UINTN size) {
  fake::Input input{data, size};
  fake::Firmware firmware;
  ArrangeVariables(input, firmware);
  ArrangeDevices(input, firmware);
  ArrangeProcessor(input, firmware.Board);

  if (_ModuleEntryPoint(firmware.ImageHandle, &firmware.System) != EFI_SUCCESS) fake::Misuse("start-up failed");
  UseDriver(input, firmware);
  if (firmware.LoadedImage.Unload(firmware.ImageHandle) != EFI_SUCCESS || !firmware.Pool.empty()) {
    fake::Misuse("pool leaked");
  }
  return 0;
}
