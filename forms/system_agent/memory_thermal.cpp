// Thermal management and throttling of the memory.
#include "forms/system_agent/system_agent.h"

namespace forms {
namespace {

/// One limit for each of the four DIMMs, in consecutive bytes. Each takes two string ids: its prompt and its help.
Rows DimmLimits(const std::string& name, EFI_STRING_ID firstId, UINTN offset) {
  Rows rows;
  EFI_STRING_ID id = firstId;
  for (const char* dimm : {" Channel0-Dimm0", " Channel0-Dimm1", " Channel1-Dimm0", " Channel1-Dimm1"}) {
    const Text prompt{id++, name + dimm};
    const Text help{id++, "Range [255;0] = [31.875;0] in Watt."};
    rows += Numeric(prompt, help, SaPpiSetupVar.Byte(offset++), {0, 255, 1}).Default(255).Callback();
  }
  return AdminOnly(rows);
}

}  // namespace

Form MemoryThermalForm() {
  const Question management =
      Switch({1450, "Memory Thermal Management"},
             {1451, "Let the memory controller throttle accesses when the memory gets too hot."},
             SaPpiSetupVar.Byte(95)).Default(0);
  return {MemoryThermalPage, {
      Goto(MemoryThrottlingPage, {586, ""}),
      AdminOnly({
          management,
          SuppressIf(management == 0, {
              Switch({1452, "PECI Injected Temperature"},
                     {1453, "Accept memory temperatures that an external controller sends to the processor over PECI."},
                     SaPpiSetupVar.Byte(96)).Default(0),
              Switch({1454, "EXTTS# via TS-on-Board"},
                     {1455, "Throttle the memory when a thermal sensor on the board signals on the EXTTS# pin."},
                     SaPpiSetupVar.Byte(97)).Default(0),
              Switch({1456, "EXTTS# via TS-on-DIMM"},
                     {1457, "Throttle the memory when a thermal sensor on a module signals on the EXTTS# pin."},
                     SaPpiSetupVar.Byte(98)).Default(0),
              Switch({1458, "Virtual Temperature Sensor"},
                     {1459, "Estimate the memory temperature from the traffic, without a physical sensor."},
                     SaPpiSetupVar.Byte(99)).Default(0),
          }),
      }),
  }};
}

Form MemoryThrottlingForm() {
  // These settings exist in two sets of bytes; constant conditions show the first set and hide the second.
  const Expression never = Constant(0) == 1;
  const Expression always = Constant(0) == 0;
  const auto powerDown = [](Storage field) {
    return AdminOnly({
        OneOf({597, "DDR PowerDown and idle counter"},
              {598, "Select whether the processor's power control code or the BIOS sets the memory power-down mode "
                    "and its idle counter."},
              field, {{0, "PCODE"}, {1, "BIOS"}}).Default(0),
    });
  };
  const Label ckeDefeature{{715, "Throttler CKE min defeature"},
                           {716, "When enabled, the throttler ignores the minimum CKE time set below."}};
  const Label ckeTimer{{717, "Throttler CKE min timer"},
                       {718, "The least number of clocks for which the throttler holds the clock enable signal "
                             "(CKE)."}};
  return {MemoryThrottlingPage, {
      SuppressIf(never, powerDown(SaPpiSetupVar.Byte(166))),
      SuppressIf(always, powerDown(SaPpiSetupVar.Byte(167))),
      AdminOnly({
          OneOf({601, "REFRESH_2X_MODE"},
                {602, "0: Disabled.\r\n1: iMC enables 2xRefresh when Warm and Hot.\r\n2: iMC enables 2xRefresh when "
                      "Hot."},
                SaPpiSetupVar.Byte(168),
                {{0, "Disabled"}, {1, "Enabled for WARM or HOT"}, {2, "Enabled HOT only"}}).Default(0),
          Switch({605, "LPDDR Thermal Sensor"},
                 {606, "Let the memory controller read the temperature sensor inside LPDDR devices."},
                 SaPpiSetupVar.Byte(169)).Default(1),
          Switch({711, "Self Refresh Enable"},
                 {712, "Let the memory controller put idle memory into self refresh to save power."},
                 SaPpiSetupVar.Byte(222)).Default(1),
          Numeric({713, "Self Refresh Idle Timer"},
                  {714, "The number of memory clocks without an access after which self refresh is entered."},
                  SaPpiSetupVar.Word(223), {512, 65535, 1}).Default(512).Callback(),
      }),
      SuppressIf(never, AdminOnly({
          Switch(ckeDefeature, SaPpiSetupVar.Byte(225)).Default(0),
          Numeric(ckeTimer, SaPpiSetupVar.Byte(226), {0, 255, 1}).Default(48).Callback(),
      })),
      SuppressIf(always, AdminOnly({
          Switch(ckeDefeature, SaPpiSetupVar.Byte(227)).Default(1),
          Numeric(ckeTimer, SaPpiSetupVar.Byte(228), {0, 255, 1}).Default(64).Callback(),
      })),
      Goto(DramPowerMeterPage, {588, ""}),
      Goto(MemoryThermalReportingPage,
           {590, "Set the thermal management loops, and the warm and hot thresholds and budgets of each DIMM."}),
      Goto(MemoryRaplPage, {592, "Set the Running Average Power Limits of the memory."}),
  }};
}

Form MemoryThermalReportingForm() {
  return {MemoryThermalReportingPage, {
      AdminOnly({
          Switch({595, "Lock Thermal Management Registers"},
                 {596, "Lock the memory thermal registers, so that software cannot change them until the next reset."},
                 SaPpiSetupVar.Byte(170)).Default(0),
      }),
      WideSpacer(),
      Line({589, "Memory Thermal Reporting"}, NoText),
      AdminOnly({
          Switch({607, "Extern Thermal Status"},
                 {608, "Let the memory controller act on the thermal status that external sensors signal."},
                 SaPpiSetupVar.Byte(163)).Default(0),
          Switch({609, "Closed Loop Thermal Management"},
                 {610, "Throttle the memory according to its measured temperature."},
                 SaPpiSetupVar.Byte(164)).Default(0),
          Switch({611, "Open Loop Thermal Management"},
                 {612, "Throttle the memory according to its estimated power, without a temperature sensor."},
                 SaPpiSetupVar.Byte(165)).Default(0),
      }),
      WideSpacer(),
      Line({593, "Thermal Threshold Settings"}, NoText),
      DimmLimits("Warm Threshold", 657, 186),
      DimmLimits("Hot Threshold", 665, 190),
      WideSpacer(),
      Line({594, "Thermal Throttle Budget Settings"}, NoText),
      DimmLimits("Warm Budget", 673, 194),
      DimmLimits("Hot Budget", 681, 198),
  }};
}

}  // namespace forms
