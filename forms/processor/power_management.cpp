// SpeedStep, turbo mode, the power limits and the idle states.
#include "forms/processor/processor.h"

namespace forms {

const Question CtdpCapableCarrier = Carrier(fields::CtdpCapable).Range(0, 2);

namespace {

const Question SpeedStep =
    Switch({182, "Control SpeedStep"},
           {183, "Let the processor change its frequency and voltage with the load. Turbo mode needs this."},
           CpuProtocolSetupVar.Byte(27)).Default(1).Callback(SpeedStepQuestion);
const Question TurboCapableCarrier = Carrier(fields::TurboCapable).Range(0, 1);

Rows TurboRows() {
  const Question turbo =
      Switch({189, "Turbo Mode"},
             {190, "Let the cores run above their base frequency while power and temperature allow."},
             CpuProtocolSetupVar.Byte(40)).Defaults(1, 0);
  return {
      SuppressIf(SpeedStep == 0 || TurboCapableCarrier == 0, AdminOnly(turbo)),
      SuppressIf(turbo == 0 || SpeedStep == 0 || TurboCapableCarrier == 0, AdminOnly({
          Switch({203, "  Turbo Mode Power Limit Lock"},
                 {204, "Enable/Disable Locking of turbo settings. When enabled, TURBO_POWER_LIMIT MSR will be locked "
                       "and a reset will be required to unlock the register."},
                 CpuProtocolSetupVar.Byte(98)).Default(0),
          Numeric({191, "  Long Power Limit"},
                  {192, "Turbo Mode Long Duration Power Limit (aka Power Limit 1) in Watts. The value may vary from "
                        "0 to Fused Value. If the value is 0, the fused value will be programmed. A value greater "
                        "than fused TDP value will not be programmed."},
                  CpuProtocolSetupVar.Word(90), {0, 200, 1}).Default(0),
          Numeric({193, "  Long Power Limit Time"},
                  {194, "Long Duration Time Window (aka Power Limit 1 Time) value in seconds. The value may vary "
                        "from 0 to 56. Indicates the time window over which TDP value should be maintained.If the "
                        "value is 0, the fused value will be programmed."},
                  CpuProtocolSetupVar.Dword(92), {0, 56, 1}).Default(0),
          Numeric({195, "  Short Power Limit"},
                  {196, "Turbo Mode Short Duration Power Limit (aka Power Limit 2) in Watts. The value may vary from "
                        "0 to Fused Value. If the value is 0, the fused value will be programmed. A value greater "
                        "than fused TDP value will not be programmed."},
                  CpuProtocolSetupVar.Word(96), {0, 32767, 1}).Default(0),
      })),
      SuppressIf(turbo == 0 || SpeedStep == 0, AdminOnly({
          Switch({1460, "Short Duration Turbo Mode"},
                 {1461, "Let the processor exceed the long power limit briefly, up to the short power limit."},
                 CpuProtocolSetupVar.Byte(41)).Default(1),
      })),
      SuppressIf(turbo == 0 || SpeedStep == 0 || TurboCapableCarrier == 0, AdminOnly({
          Numeric({197, "Power Limit 3"},
                  {198, "Power Limit 3 in Watts. The value may vary from 0 to Fused Value. If the value is 0, the "
                        "fused value will be programmed. A value greater than fused TDP value will not be programmed."},
                  CpuProtocolSetupVar.Word(111), {0, 200, 1}).Default(0),
          Numeric({199, "Power Limit 3 Time"},
                  {200, "Power Limit 3 Time value in seconds. The value may vary from 3 to 64. Indicates the time "
                        "window over which Power Limit 3 value should be maintained. If the value is 0, the fused "
                        "value will be programmed."},
                  CpuProtocolSetupVar.Dword(113), {0, 56, 1}).Default(0),
          Numeric({201, "Power Limit 3 Duty Cycle"},
                  {202, "Duty Cycle in percentage that the CPU is required to maintain the Power Limit 3 time."},
                  CpuProtocolSetupVar.Byte(117), {0, 100, 1}).Default(0),
      })),
      SuppressIf(turbo == 0 || SpeedStep == 0, AdminOnly({
          Switch({149, "Energy Efficient Enable"},
                 {150, "Let the processor hold back turbo frequencies where they would gain little performance."},
                 CpuProtocolSetupVar.Byte(42)).Default(1),
      })),
  };
}

/// The status refresh always clears CtdpCapable, which hides all but the goto.
Rows ConfigurableTdpRows() {
  const Question customTdp =
      Switch({151, "TDP Custom Setting"},
             {152, "Use your own TDP levels in place of those built into the processor."},
             CpuProtocolSetupVar.Byte(127)).Default(0);
  return {
      SuppressIf(SpeedStep == 0 || CtdpCapableCarrier == 0, AdminOnly({
          OneOf({157, "Configure TDP Boot Mode"},
                {158, "Configure TDP Mode as [Nominal] [UP] [Down] [Disabled] TDP selection. Disabled options will "
                      "skip all cTDP boot configurations but dynamic cTDP can still work."},
                CpuProtocolSetupVar.Byte(109), {{0, "Nominal"}, {1, "Down"}, {2, "Up"}, {3, "Disabled"}}).Default(0),
          Switch({153, "Lock TDP setting"},
                 {154, "Lock TDP in MSR_CONFIG_TDP_CONTROL"},
                 CpuProtocolSetupVar.Byte(110)).Default(0).Callback(LockTdpQuestion),
          Switch({155, "CTDP BIOS control"},
                 {156, "Enables CTDP control via runtime ACPI BIOS methods. This \"BIOS only\" feature does not "
                       "require EC or driver support."},
                 CpuProtocolSetupVar.Byte(119)).Default(0),
      })),
      Spacer(),
      SuppressIf(SpeedStep == 0 || CtdpCapableCarrier == 0, AdminOnly(customTdp)),
      SuppressIf(customTdp == 0, {
          Goto(CustomTdpPage, {315, "Set the power limits and the turbo activation ratio of up to three TDP levels."}),
      }),
  };
}

Rows IdleStateRows() {
  const Options latencies{{0, "Short"}, {1, "Long"}};
  const Options demotionStates{{0, "Disabled"}, {1, "C1"}, {2, "C3"}, {3, "C1 and C3"}};
  const Question cStates =
      Switch({205, "C-States"},
             {206, "Let idle cores enter power-saving states. Disable this for the shortest interrupt response times."},
             CpuProtocolSetupVar.Byte(28)).Default(1).Callback(CStatesQuestion);
  const Question c6 =
      Switch({211, " C6-State"},
             {212, "Let an idle core save its state and switch off its power."},
             CpuProtocolSetupVar.Byte(31)).Default(1);
  const Question c7 =
      OneOf({213, " C7-State"},
            {214, "Select the deepest idle state. In C7 the shared cache may be flushed too; C7s flushes it at once."},
            CpuProtocolSetupVar.Byte(32), {{0, "Disabled"}, {1, "C7"}, {2, "C7s"}}).Default(2);
  return {
      AdminOnly(cStates),
      SuppressIf(cStates == 0, AdminOnly({
          Switch({207, "Extend C-States"},
                 {208, "Lower the frequency and voltage to their minimum while all cores are idle (C1E)."},
                 CpuProtocolSetupVar.Byte(29)).Default(1),
          Switch({209, " C3-State"},
                 {210, "Let an idle core flush its caches and stop its clocks."},
                 CpuProtocolSetupVar.Byte(30)).Default(1),
          c6,
      })),
      SuppressIf(cStates == 0 || c6 == 0, AdminOnly({
          OneOf({1395, "  C6 Latency"},
                {1396, "Select the interrupt response time allowed in C6. Long saves more power, Short wakes sooner."},
                CpuProtocolSetupVar.Byte(33), latencies).Default(0),
      })),
      SuppressIf(cStates == 0, AdminOnly(c7)),
      SuppressIf(cStates == 0 || c7 == 0, AdminOnly({
          OneOf({1397, "  C7 Latency"},
                {1398, "Select the interrupt response time allowed in C7. Long saves more power, Short wakes sooner."},
                CpuProtocolSetupVar.Byte(34), latencies).Default(1),
      })),
      SuppressIf(cStates == 0, AdminOnly({
          OneOf({221, " C-State Auto Demotion"},
                {222, "Select the shallower states that the processor may use in place of a deep one when it is "
                      "woken often."},
                CpuProtocolSetupVar.Byte(39), demotionStates).Default(3),
          OneOf({162, " C-State UnDemotion"},
                {163, "Select the states from which the processor may return to a deep one once it is woken less "
                      "often."},
                CpuProtocolSetupVar.Byte(44), demotionStates).Default(3),
          Switch({1403, "Package C State Demotion"},
                 {1404, "Let the whole processor use a shallower idle state than requested when it is woken often."},
                 CpuProtocolSetupVar.Byte(45)).Range(0, 3).Default(0),
          Switch({1405, "Package C State UnDemotion"},
                 {1406, "Let the whole processor return to the requested idle state once it is woken less often."},
                 CpuProtocolSetupVar.Byte(46)).Default(0),
          Switch({1407, "C State Pre-Wake"},
                 {1408, "Wake an idle core shortly before its timer expires, so that it responds on time."},
                 CpuProtocolSetupVar.Byte(47)).Default(1),
      })),
  };
}

/// Four views of one byte. They have no texts, so they show as blank rows.
Rows RatioLimitRows() {
  Rows rows;
  for (int view = 0; view < 4; ++view) rows += Carrier(CpuProtocolSetupVar.Byte(121)).Default(0);
  return SuppressIf(RatioLimitProgrammableCarrier == 0, AdminOnly(rows));
}

}  // namespace

Form ProcessorPowerForm() {
  return {ProcessorPowerPage, {
      AdminOnly(SpeedStep),
      SuppressIf(SpeedStep == 0, AdminOnly({
          OneOf({184, "Select CPU Performance"},
                {185, "Select the speed at which the processor runs until the operating system takes over."},
                CpuPpiSetupVar.Byte(25), {{0, "Maximum"}, {1, "Minimum"}, {2, "Auto"}}).Defaults(0, 1),
      })),
      Hidden({
          TurboCapableCarrier,
          CtdpCapableCarrier,
      }),
      Spacer(),
      TurboRows(),
      Spacer(),
      ConfigurableTdpRows(),
      Spacer(),
      IdleStateRows(),
      Hidden({
          Carrier(CpuProtocolSetupVar.Byte(159)).Range(0, 1).Default(255),
          Carrier(fields::FlexRatioMax).Range(0, 63).Default(FlexRatioUnset),
          Carrier(CpuProtocolSetupVar.Byte(12)).Range(0, 1).Default(0),
          Carrier(CpuProtocolSetupVar.Byte(16)).Default(0),
          Carrier(CpuProtocolSetupVar.Byte(22)).Default(1),
          Carrier(CpuProtocolSetupVar.Byte(23)).Default(0xDD),
          Carrier(CpuProtocolSetupVar.Byte(17)).Default(1),
          Carrier(CpuProtocolSetupVar.Byte(20)).Default(76),
          Carrier(CpuProtocolSetupVar.Byte(177)).Range(0, 1).Default(1),
          NumericCarrier(CpuProtocolSetupVar.Byte(178), {0, 2, 1}).Default(2),
          Carrier(CpuProtocolSetupVar.Byte(43)).Range(0, 1).Default(0),
          Switch({1409, "CFG Lock"},
                 {1410, "Configure MSR 0xE2 CFG Lock bit."},
                 CpuProtocolSetupVar.Byte(122)).Default(1),
          Switch({1411, "Overclocking Lock"},
                 {1412, "Lock the overclocking registers, so that software cannot change them until the next reset."},
                 CpuProtocolSetupVar.Byte(123)).Default(0),
          Switch({1413, "PROCHOT Lock"},
                 {1414, "Lock the PROCHOT# settings, so that software cannot change them until the next reset."},
                 CpuProtocolSetupVar.Byte(124)).Default(0),
          Carrier(CpuProtocolSetupVar.Byte(120)).Default(72),
          Carrier(CpuPpiSetupVar.Byte(26)).Default(0),
      }),
      RatioLimitRows(),
      Hidden({
          Carrier(CpuPpiSetupVar.Byte(35)).Default(0),
          Carrier(CpuPpiSetupVar.Byte(36)).Default(1),
          Carrier(CpuPpiSetupVar.Byte(37)).Default(0),
          Carrier(CpuPpiSetupVar.Byte(38)).Default(1),
          Carrier(CpuPpiSetupVar.Byte(39)).Default(1),
          Carrier(CpuPpiSetupVar.Byte(41)).Default(0),
          Carrier(CpuPpiSetupVar.Byte(47)).Default(0),
          AdminOnly({
              Switch({1419, "Lake Tiny"},
                     {1420, "Let the storage driver limit the processor's idle states during heavy disk traffic."},
                     CpuProtocolSetupVar.Byte(38)).Default(0),
          }),
      }),
  }};
}

}  // namespace forms
