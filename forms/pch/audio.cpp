// HD audio ("Azalia") and the audio DSP.
#include "forms/pch/pch.h"

namespace forms {

Form AzaliaForm() {
  const Question azalia =
      OneOf({824, "Azalia"},
            {825, "Auto turns on the HD audio controller when a codec is found. Disabled always keeps it off."},
            PchPolicyVar.Boolean(1019), {{0, "Disabled"}, {1, "Auto"}}).Defaults(1, 0);
  return {AzaliaPage, {
      AdminOnly(azalia),
      SuppressIf(azalia == 0, AdminOnly({
          Switch({828, " Azalia Docking Support Enable"},
                 {829, "Let the HD audio controller use a codec in a docking station."},
                 PchPolicyVar.Boolean(1021)).Default(1),
      })),
      Hidden(Carrier(PchPolicyVar.Boolean(1022)).Default(0)),
      SuppressIf(azalia == 0, AdminOnly({
          Switch({826, " Azalia PME Enabled"},
                 {827, "Let the HD audio controller wake the system."},
                 PchPolicyVar.Boolean(1020)).Default(0),
      })),
  }};
}

Form AudioDspForm() {
  const Options pciOrAcpi{{0, "PCI"}, {1, "ACPI"}};
  // The prompts of the three features speak of bits, but each is a byte of its own.
  const Text featureHelp{1444, "Report this audio processing feature to the DSP's driver as available."};
  return {AudioDspPage, {
      AdminOnly({
          Switch({1423, "Audio DSP"},
                 {1424, "Control of the Audio DSP device. Disabled = Audio DSP will be unconditionally disabled. "
                        "Enabled = Audio DSP will be unconditionally Enabled(It disables Azalia)."},
                 PchPolicyVar.Byte(1339)).Default(0),
          OneOf({1435, "Audio DSP Codec Select"},
                {1436, "Select the audio codec that is attached to the DSP."},
                Setup.Byte(207),
                {{0, "Realtek ALC5640"}, {1, "Realtek ALC286S"}, {2, "Wolfson WM5102"}, {3, "IDT ACS422D07"},
                 {4, "IDT ACS62200"}, {5, "Cirrus CS42L73"}}).Default(0),
          Switch({1448, "Audio DSP Non-CS Mode"},
                 {1449, "Use the audio DSP on a system that does not run in Connected Standby mode."},
                 Setup.Byte(208)).Default(0),
          Switch({1425, "Audio DSP D3 Power Gating"},
                 {1426, "Switch off the DSP's power while it is in the D3 state."},
                 PchPolicyVar.Byte(1341)).Default(0),
          Switch({1427, "Audio DSP Sram Power Gating"},
                 {1428, "Switch off the power of those parts of the DSP's memory that are not in use."},
                 PchPolicyVar.Byte(1342)).Default(1),
          Switch({1429, "Bluetooth Support"},
                 {1430, "Route the audio of a Bluetooth device through the DSP."},
                 PchPolicyVar.Byte(1343)).Default(0),
          OneOf({1431, "Audio DSP Mode"},
                {1432, "Select whether the operating system finds the DSP as a PCI device or through the ACPI tables."},
                PchPolicyVar.Byte(1340), pciOrAcpi).Default(1),
          OneOf({1433, "Audio DSP Interrupt Mode"},
                {1434, "Select whether the DSP uses a PCI interrupt or one assigned in the ACPI tables."},
                PchPolicyVar.Byte(1344), pciOrAcpi).Default(1),
      }),
      Grayed(Line({1443, "Audio DSP OEM Feature Mask"})),
      AdminOnly({
          Switch({1445, "  LPAL   [BIT0]"}, featureHelp, PchPolicyVar.Byte(1345)).Default(0),
          Switch({1446, "  Waves  [BIT1]"}, featureHelp, PchPolicyVar.Byte(1346)).Default(0),
          Switch({1447, "  DTS    [BIT2]"}, featureHelp, PchPolicyVar.Byte(1347)).Default(0),
      }),
  }};
}

}  // namespace forms
