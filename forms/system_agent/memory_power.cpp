// How the memory's power is estimated and limited.
#include "forms/system_agent/system_agent.h"

namespace forms {
namespace {

const Question UserWeights =
    Switch({613, "Use user provided power weights, scale factor\r\n and channel power floor values"},
           {614, "Enable: User provided power weights, scale factor and channel power floor values are used.\r\n"
                 "Disable: BIOS sets power weights, scale factor and channel power floor values based on DIMMs "
                 "present in system."},
           SaPpiSetupVar.Byte(171)).Default(0);

Rows IfUserWeights(const Rows& rows) { return GrayOutIf(!IsAdmin || UserWeights == 0, rows); }

/// The five energy weights of one DIMM.
Rows DimmWeights(UINTN channel, UINTN dimm) {
  struct Weight {
    const char* Name;
    const char* Occasion;
    UINT32 Max;
    UINT32 Default;
    const char* HelpOpening = "Energy";
  };
  const Weight weights[] = {
      {"Idle", "for one clock cycle when the DIMM is idle with cke on.\r\nRange [63;0].", 63, 10, "Idle Energy"},
      {"PowerDown", "for one clock cycle when the DIMM is idle with cke off.\r\nRange [63;0].", 63, 6,
       "PowerDown Energy"},
      {"Activate", "to open and close one row.", 255, 172},
      {"Read", "for one read command.", 255, 212},
      {"Write", "for one write command.", 255, 221},
  };
  constexpr EFI_STRING_ID BlankHelpId = 638;
  const std::string place = " Energy Channel" + std::to_string(channel) + "-Dimm" + std::to_string(dimm);
  const std::string consumer = " consumed by DIMM" + std::to_string(dimm) + " ";

  // The string ids run weight by weight over the four DIMMs, a prompt and a help each. In the store, a channel
  // interleaves the weights of its two DIMMs, DIMM 1 first.
  UINTN id = 617 + 4 * channel + 2 * dimm;
  UINTN offset = 202 + 10 * channel + (1 - dimm);
  Rows rows;
  for (const Weight& weight : weights) {
    const Text prompt{static_cast<EFI_STRING_ID>(id), weight.Name + place};
    Text help{static_cast<EFI_STRING_ID>(id + 1), weight.HelpOpening + consumer + weight.Occasion};
    if (help.Id == BlankHelpId) help.English.clear();
    rows += Numeric(prompt, help, SaPpiSetupVar.Byte(offset), {0, weight.Max, 1}).Default(weight.Default).Callback();
    id += 8;
    offset += 2;
  }
  return {WideSpacer(), IfUserWeights(rows)};
}

}  // namespace

Form DramPowerMeterForm() {
  return {DramPowerMeterPage, {
      AdminOnly(UserWeights),
      IfUserWeights({
          Numeric({615, "Energy Scale Factor"},
                  {616, "Range[7;0] = [7.3pJ;931.3pJ]. The default reset value is 3 = 116.4pJ."},
                  SaPpiSetupVar.Byte(172), {0, 7, 1}).Default(4).Callback(),
      }),
      DimmWeights(0, 0),
      DimmWeights(0, 1),
      DimmWeights(1, 0),
      DimmWeights(1, 1),
  }};
}

Form MemoryRaplForm() {
  return {MemoryRaplPage, {
      IfUserWeights({
          Numeric({689, "RAPL Power Floor Channel 0"},
                  {690, "Power budget.\r\nRange [255;0], 0 = 5.3 Watt as default."},
                  SaPpiSetupVar.Byte(174), {0, 255, 1}).Default(0).Callback(),
          Numeric({691, "RAPL Power Floor Channel 1"},
                  {692, "Power budget.\r\nRange [255;0], 0 = 5.3 Watt as default."},
                  SaPpiSetupVar.Byte(173), {0, 255, 1}).Default(0).Callback(),
      }),
      WideSpacer(),
      AdminOnly({
          Switch({693, "RAPL PL Lock"},
                 {694, "Lock the memory power limits, so that software cannot change them until the next reset."},
                 SaPpiSetupVar.Byte(175)).Default(0),
          Switch({695, "RAPL PL 1 Enable"},
                 {696, "Keep the average memory power within limit 1 over the time window set below."},
                 SaPpiSetupVar.Byte(183)).Default(0),
          Numeric({697, "RAPL PL 1 Power"},
                  {698, "Power Limit 1 for DDR domain. Range[0~2^14-1]=[0~2047.875] in Watt."},
                  SaPpiSetupVar.Word(184), {0, 2047, 1}).Default(0).Callback(),
          Numeric({699, "RAPL PL 1 WindowX"},
                  {700, "Power Limit 1 time window X value for DDR domain. Actual time_window for RAPL is: (1/1024 "
                        "seconds) * (1+(x/4)) * (2^y)."},
                  SaPpiSetupVar.Byte(181), {0, 3, 1}).Default(0).Callback(),
          Numeric({701, "RAPL PL 1 WindowY"},
                  {702, "Power Limit 1 time window Y value for DDR domain. Actual time_window for RAPL is: (1/1024 "
                        "seconds) * (1+(x/4)) * (2^y)."},
                  SaPpiSetupVar.Byte(182), {0, 31, 1}).Default(0).Callback(),
      }),
      WideSpacer(),
      AdminOnly({
          Switch({703, "RAPL PL 2 Enable"},
                 {704, "Keep the average memory power within limit 2 over the time window set below."},
                 SaPpiSetupVar.Byte(178)).Default(0),
          Numeric({705, "RAPL PL 2 Power"},
                  {706, "Power Limit 2 for DDR domain. Range[0~2^14-1]=[0~2047.875] in Watt."},
                  SaPpiSetupVar.Word(179), {0, 2047, 1}).Default(222).Callback(),
          Numeric({707, "RAPL PL 2 WindowX"},
                  {708, "Power Limit 2 time window X value for DDR domain. Actual time_window for RAPL is: (1/1024 "
                        "seconds) * (1+(x/4)) * (2^y)."},
                  SaPpiSetupVar.Byte(176), {0, 3, 1}).Default(1).Callback(),
          Numeric({709, "RAPL PL 2 WindowY"},
                  {710, "Power Limit 2 time window Y value for DDR domain. Actual time_window for RAPL is: (1/1024 "
                        "seconds) * (1+(x/4)) * (2^y)."},
                  SaPpiSetupVar.Byte(177), {0, 31, 1}).Default(10).Callback(),
      }),
  }};
}

}  // namespace forms
