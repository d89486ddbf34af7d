// Up to three TDP levels in place of the processor's own.
#include "forms/processor/processor.h"

namespace forms {
namespace {

Rows Heading(const Text& text) { return {WideSpacer(), Grayed(Line(text))}; }

/// Levels count from 0.
Rows TdpLevel(UINT32 level, UINT32 defaultTurboRatio) {
  const Record record{CpuProtocolSetupVar, 130 + 9 * UINTN{level}};
  return {
      Numeric({323, "Long Term Power Limit"},
              {324, "Long Term Power Limit(aka Power Limit 1) in Watts. XE SKU: Any value can be programmed. "
                    "Overclocking SKU: Value must be between Max and Min Power Limits (specified by "
                    "PACKAGE_POWER_SKU_MSR). Other SKUs: This value must be between Min Power Limit and TDP Limit. "
                    "If value is 0, BIOS will program TDP value."},
              record.Word(0), {0, 255, 1}).Default(40),
      Numeric({325, "Short Term Power Limit"},
              {326, "Short Term Power Limit(aka Power Limit 2) value in Watts. If the value is 0, BIOS will program "
                    "this value as 1.25*TDP. Processor applies control policies such that the package power does not "
                    "exceed this limit."},
              record.Word(2), {0, 255, 1}).Default(50),
      Numeric({327, "Long Term Time Window"},
              {328, "Long Term Time Window(aka Power Limit 1 Time) value in seconds. The value may vary from 0 to "
                    "128. If the value is 0, default values will be programmed (28 sec for Mobile and 1 sec for "
                    "Desktop). Indicates the time window over which TDP value should be maintained."},
              record.Byte(4), {0, 128, 1}).Default(0),
      Numeric({329, "ConfigTDP Turbo Activation Ratio"},
              {330, "Custom value for Turbo Activation Ratio. Needs to be configured with valid values from LFM to "
                    "Max Turbo."},
              record.Byte(5), {0, 56, 1}).Default(defaultTurboRatio),
      Numeric({331, "ConfigTDP Config TDP Control"},
              {332, "Custom value for Config TDP Control. Needs to be configured with valid values from 0 to 2."},
              record.Byte(6), {0, 2, 1}).Default(level),
  };
}

}  // namespace

Form CustomTdpForm() {
  const Question levelCount =
      Numeric({316, "Custom ConfigTDP Count"},
              {317, "Select how many of the three custom TDP levels below are in use."},
              CpuProtocolSetupVar.Byte(128), {1, 3, 1}).Default(1);
  return {CustomTdpPage, {
      levelCount,
      Numeric({318, "Custom ConfigTDP Boot Index"},
              {319, "Configure the Index value of Custom ConfigTDP selected by default for boot. Needs to be "
                    "configured with valid values from 0 to Max Custom ConfigTDP count."},
              CpuProtocolSetupVar.Byte(129), {0, 2, 1}).Default(0),
      Heading({320, "Custom Settings 1"}),
      TdpLevel(0, 20),
      Heading({321, "Custom Settings 2"}),
      GrayOutIf(levelCount == 1, TdpLevel(1, 22)),
      Heading({322, "Custom Settings 3"}),
      GrayOutIf(levelCount == 1 || levelCount == 2, TdpLevel(2, 25)),
      Hidden({
          NumericCarrier(CpuPpiSetupVar.Word(27), {0, 65535, 0}).Default(0),
          Carrier(CpuPpiSetupVar.Byte(29)).Range(0, 1).Default(0),
          NumericCarrier(CpuPpiSetupVar.Word(42), {0, 1023, 0}).Default(512),
          Carrier(CpuPpiSetupVar.Byte(44)).Range(0, 1).Default(0),
          NumericCarrier(CpuPpiSetupVar.Word(45), {0, 625, 0}).Default(0),
          NumericCarrier(CpuPpiSetupVar.Byte(48), {0, 255, 0}).Default(20),
          NumericCarrier(CpuPpiSetupVar.Byte(49), {0, 255, 0}).Default(5),
          NumericCarrier(CpuPpiSetupVar.Byte(50), {0, 255, 0}).Default(1),
          Carrier(CpuPpiSetupVar.Byte(51)).Range(0, 1).Default(0),
          NumericCarrier(CpuPpiSetupVar.Byte(52), {0, 100, 1}).Default(0),
          NumericCarrier(CpuPpiSetupVar.Byte(53), {0, 50, 1}).Default(0),
      }),
  }};
}

}  // namespace forms
