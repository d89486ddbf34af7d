// How the processor protects itself from overheating.
#include "forms/processor/processor.h"

namespace forms {

Form CpuThermalForm() {
  return {CpuThermalPage, {
      AdminOnly({
          Switch({271, "Thermal Monitor"},
                 {272, "Enable processor Thermal Monitor thermal control. Requires GV3."},
                 Setup.Byte(32)).Default(1),
          Switch({273, "Bi-directional PROCHOT#"},
                 {274, "Let other devices throttle the processor by driving its PROCHOT# pin."},
                 CpuProtocolSetupVar.Byte(171)).Default(1),
          Switch({275, "PROCHOT# OUT"},
                 {276, "If Bi-directional PROCHOT# is enabled, PROCHOT# OUT can be disabled selectively "},
                 CpuProtocolSetupVar.Byte(173)).Default(0),
          Switch({1417, "PROCHOT Response"},
                 {1418, "Drop to the lowest frequency as soon as another device drives PROCHOT#."},
                 CpuProtocolSetupVar.Byte(175)).Default(0),
          Switch({1415, "Disable VR Thermal Alert"},
                 {1416, "When enabled, the processor ignores the overheating alert of its voltage regulator."},
                 CpuProtocolSetupVar.Byte(174)).Default(0),
          Switch({277, "ACPI 3.0 T-States"},
                 {278, "Offer the operating system throttling states, which cool the processor by pausing its clock."},
                 CpuProtocolSetupVar.Byte(172)).Default(0),
      }),
  }};
}

}  // namespace forms
