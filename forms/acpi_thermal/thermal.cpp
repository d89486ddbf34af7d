// The way to the thermal pages, and the PCH's and the Management Engine's share in thermal reporting.
#include "forms/acpi_thermal/acpi_thermal.h"

namespace forms {

Form ThermalForm() {
  return {ThermalPage, {
      Goto(CpuThermalPage, {1062, "Select how the processor protects itself from overheating."}),
      Goto(PlatformThermalPage,
           {1064, "Set up the thermal sensor of the PCH and the temperature reports of the Management Engine."}),
      Goto(DptfPage,
           {281, "Select the devices, trip points and policies of the Dynamic Platform and Thermal Framework."}),
  }};
}

Form PlatformThermalForm() {
  const Question meReporting =
      Switch({1069, "ME SMBus Thermal Reporting"},
             {1070, "Have the Management Engine report temperatures to an embedded controller over SMBus."},
             MeSetup.Byte(3)).Default(0);
  return {PlatformThermalPage, {
      AdminOnly({
          Subtitle({100, "Pch Thermal Device"}),
          Switch({1067, "Thermal Sensor Device Enable"},
                 {1068, "Make the PCH's thermal sensor visible as a PCI device."},
                 PchPolicyVar.Byte(1278)).Default(1),
      }),
      WideSpacer(),
      AdminOnly({
          meReporting,
          SuppressIf(meReporting != 1, {
              OneOf({1078, "ME SMBus Buffer Length"},
                    {1079, "Select how many bytes each temperature report holds."},
                    MeSetup.Byte(4),
                    {{1, "1"}, {2, "2"}, {5, "5"}, {9, "9"}, {10, "10"}, {14, "14"}, {20, "20"}})
                  .Range(0, 20).Default(20),
              Switch({1071, "Thermal Reporting EC PEC"},
                     {1072, "Add a packet error check byte to each temperature report."},
                     MeSetup.Byte(5)).Default(0),
              OneOf({1073, "Select slots with TS on DIMM's"},
                    {1074, "Enable temprature reporting for slots with TS on DIMM. NOTE: SODIMM0 is the slot closer "
                           "to CPU."},
                    MeSetup.Byte(6),
                    {{0, "No TS on DIMM"}, {1, "TS on DIMM in Slot SODIMM0"}, {2, "TS on DIMM in Slot SODIMM1"},
                     {3, "TS on DIMM in Slot SODIMM0 and SODIMM1"}}).Default(0),
          }),
      }),
  }};
}

}  // namespace forms
