// Where the built-in default images differ from the forms' standard defaults. Other firmware reads these values, so
// they stay even where a question's options or range do not allow them.
#include "forms/formset.h"
#include "forms/pch/records.h"

namespace forms {
namespace {

using ImageValues = std::vector<ImageValue>;

void Set(ImageValues& values, std::initializer_list<Storage> fields, UINT32 value) {
  for (const Storage& field : fields) values.push_back({field, value});
}

void SetBytes(ImageValues& values, const VarStore& store, std::initializer_list<UINTN> offsets, UINT32 value) {
  for (const UINTN offset : offsets) values.push_back({store.Byte(offset), value});
}

ImageValues Exceptions() {
  ImageValues values;

  const VarStore& acpi = AcpiProtocolSetupVar;
  // The active and passive trip points of processor, PCH and memory, and every CS/S3 trip point.
  SetBytes(values, acpi, {4, 5, 10, 11, 40, 41}, 0);
  SetBytes(values, acpi, {7, 13, 43, 51, 57, 63, 69}, 0);
  // The PPCC step size and power limits.
  Set(values, {acpi.Dword(23), acpi.Word(27), acpi.Word(29), acpi.Word(31)}, 0);
  // The participants from Wifi to Storage, and Platform Noise Mitigation.
  SetBytes(values, acpi, {72, 73, 74, 75, 76, 77, 83}, 0);

  const VarStore& sa = SaPpiSetupVar;
  Set(values, {sa.Dword(13)}, 0xFED80000);  // Hidden base addresses and sizes
  Set(values, {sa.Dword(25), sa.Dword(29), sa.Dword(39)}, 0);
  SetBytes(values, sa, {100, 101}, 2);                         // Memory Channel A and B
  SetBytes(values, sa, {256, 261}, 0);                         // Gen3 Equalization and its phase 2
  Set(values, {sa.Word(263), sa.Byte(266), sa.Byte(269)}, 0);  // The preset search's dwell time and start margins
  SetBytes(values, sa, {267}, 0);                              // Gen2 Swing Control

  SetBytes(values, SaProtocolSetupVar, {57}, 0);  // Cpu Audio Device

  for (const UINTN controller : {0U, 1U}) {
    // All but the last, M0D0, whose default is 0 already.
    for (UINTN index = 0; index < I2cTimingCount - 1; ++index) Set(values, {I2cTiming(controller, index)}, 0);
  }
  return values;
}

ImageValues OutsideFields() {
  ImageValues values;

  SetBytes(values, CpuPpiSetupVar, {3}, 1);

  SetBytes(values, CpuProtocolSetupVar, {11, 35, 36, 37, 118}, 1);
  SetBytes(values, CpuProtocolSetupVar, {160, 161, 162}, 2);
  Set(values, {CpuProtocolSetupVar.Word(163)}, 0x42);
  Set(values, {CpuProtocolSetupVar.Word(165)}, 0x73);
  Set(values, {CpuProtocolSetupVar.Word(167)}, 0xE1);

  SetBytes(values, SaPpiSetupVar, {109, 110, 111, 112, 114, 115, 116, 118, 119, 121, 122, 123, 124, 125, 126, 127, 128},
           1);

  for (UINTN number = 1; number <= RootPortRecord::Count; ++number) {
    const RootPortRecord port{number};
    Set(values, {port.Byte(22)}, 1);
    Set(values, {port.Word(24), port.Word(26)}, 0x1003);
    Set(values, {port.Byte(28), port.Byte(29), port.Byte(32), port.Byte(33)}, 2);
    Set(values, {port.Word(30), port.Word(34)}, 60);
  }
  for (const UINTN number : {1U, 2U, 3U, 4U}) {  // Not ports 5 and 6.
    Set(values, {SataPortRecord{number}.Byte(8)}, 15);
    Set(values, {SataPortRecord{number}.Word(9)}, 625);
  }
  for (UINTN number = 1; number <= UsbPortRecord::Count; ++number) {
    Set(values, {UsbPortRecord{number}.Byte(2)}, 5);
    Set(values, {UsbPortRecord{number}.Byte(3)}, 2);
  }
  SetBytes(values, PchPolicyVar, {917, 927, 937, 947, 957, 967}, 1);
  SetBytes(values, PchPolicyVar, {494, 676, 677, 1210, 1258, 1259, 1260, 1265, 1266, 1352, 1353, 1390}, 1);
  SetBytes(values, PchPolicyVar, {638}, 100);
  SetBytes(values, PchPolicyVar, {1312}, 4);

  Set(values, {AmtSetup.Byte(0), AmtSetup.Byte(12), AmtSetup.Word(15), AmtSetup.Word(17), AmtSetup.Byte(27)}, 1);

  SetBytes(values, MeSetup, {1, 2, 10}, 1);
  return values;
}

}  // namespace

ImageRules DefaultImageRules() {
  return {
      .Stores = {&CpuPpiSetupVar, &CpuProtocolSetupVar, &AcpiProtocolSetupVar, &SaPpiSetupVar, &SaProtocolSetupVar,
                 &PchPolicyVar, &AmtSetup, &MeSetup},
      .Exceptions = Exceptions(),
      .OutsideFields = OutsideFields(),
  };
}

}  // namespace forms
