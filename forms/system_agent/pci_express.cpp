// The two PCI Express ports of the system agent, which lead to the Fat-Pipe slots.
#include "forms/system_agent/system_agent.h"

namespace forms {
namespace {

constexpr auto SaSubsystemVendorId = SaProtocolSetupVar.Word(50);
constexpr auto SaSubsystemDeviceId = SaProtocolSetupVar.Word(52);

struct Port {
  UINTN Index;
  Label Enable;
  Label Speed;
  EFI_QUESTION_ID SpeedId;
  Label Width;
};

Rows PortRows(const Port& port) {
  const Question enable = Switch(port.Enable, Setup.Byte(297 + port.Index)).Defaults(1, 0);
  return {
      AdminOnly(enable),
      GrayOutIf(!IsAdmin || enable == 0, {
          OneOf(port.Speed, SaPpiSetupVar.Byte(253 + port.Index),
                {{0, "Auto"}, {1, "Gen1"}, {2, "Gen2"}, {3, "Gen3"}}).Default(0).Callback(port.SpeedId),
          OneOf(port.Width, SaPpiSetupVar.Byte(290 + port.Index),
                {{0, "Auto"}, {1, "One Lane"}, {2, "Two Lanes"}, {3, "Four Lanes"}, {4, "Eight Lanes"}}).Default(0),
      }),
  };
}

Rows LinkPowerRows() {
  const Question aspm =
      OneOf({1083, "Select ASPM settings"},
            {1084, "Select the low-power states that the links of these ports may enter when idle."},
            SaProtocolSetupVar.Byte(15), AspmStates).Default(4);
  return {
      AdminOnly(aspm),
      SuppressIf(!(aspm == 1 || aspm == 3), AdminOnly({
          OneOf({1085, "ASPM L0s"},
                {1086, "Select which ends of the link may enter the L0s state."},
                SaProtocolSetupVar.Byte(16),
                {{0, "Disabled"}, {1, "Root Port Only"}, {2, "Endpoint Port Only"},
                 {3, "Both Root and Endpoint Ports"}}).Default(3),
      })),
      AdminOnly({
          Switch({426, "Program PCIe ASPM later than OpROM"},
                 {427, "Enabled: PCIe ASPM will be programmed after OpROM.\r\n\r\n"
                       "Disabled: PCIe ASPM will be programmed before OpROM."},
                 SaPpiSetupVar.Boolean(272)).Default(0),
      }),
      Hidden({
          OneOf({1515, "Run-time C7 Allowed"},
                {1516, "Enable/Disable the entry to C7 state [Run-time control]. Don't enable this feature until you "
                       "have all the appropriate Save/Restore Controller/Endpoint state."},
                SaProtocolSetupVar.Byte(21),
                {{1, "Enabled"}, {0, "Disabled"}}).Default(0).ResetRequired().OptionsFirst(),
      }),
  };
}

Rows ReceiverTestRows() {
  const Question loopback =
      Switch({458, "RxCEM Loopback Mode"},
             {459, "Loop one lane back for a receiver compliance test. Leave this disabled in normal use."},
             SaPpiSetupVar.Boolean(278)).Default(0);
  return {
      AdminOnly({
          OneOf({454, "Sample Calibrate"},
                {455, "Calibrate the receivers' samplers before the links are trained."},
                SaPpiSetupVar.Byte(260), DisabledEnabledAuto).Default(0),
          loopback,
      }),
      SuppressIf(loopback == 0, {
          Numeric({460, "Lane number to test"},
                  {461, "Select the lane that the receiver compliance test loops back."},
                  SaPpiSetupVar.Byte(279), {0, 15, 1}).Default(0),
      }),
  };
}

Rows Gen2Rows() {
  return {
      AdminOnly({
          OneOf({428, "Gen2 De-emphasis Control"},
                {429, "De-Emphasis control for cPCI Fat-Pipes Slot 1 and 2.\r\n\r\n"
                      "This setting has only an impact when PCIe Gen2 speed is selected."},
                SaProtocolSetupVar.Byte(17), DeEmphasisLevels).Default(1),
          OneOf({430, "Gen2 Swing Control"},
                {431, "Perform Swing Control for cPCI Fat-Pipes Slot 1 and 2.\r\n\r\n"
                      "This setting has only an impact when PCIe Gen2 speed is selected."},
                SaPpiSetupVar.Byte(267), {{0, "Reduced"}, {1, "Half"}, {2, "Full"}}).Default(2),
      }),
  };
}

Rows Gen3Rows() {
  const Question equalization =
      Switch({477, "Gen3 Equalization"},
             {478, "Tune the transmitters and receivers of a link when it changes to Gen3 speed."},
             SaPpiSetupVar.Byte(256)).Default(1);
  const Question presetSearch =
      Switch({485, "Gen3 Equalization Preset Search "},
             {486, "Try the transmitter presets during POST and keep the one with the best margin. This slows the "
                   "start."},
             SaPpiSetupVar.Byte(262)).Default(0);
  return {
      AdminOnly(equalization),
      SuppressIf(!(equalization == 1), AdminOnly({
          Switch({456, "Gen3 Equalization Phase 2"},
                 {457, "Include the phase in which the attached device tunes the root port's transmitter."},
                 SaPpiSetupVar.Byte(261)).Default(1),
          Numeric({479, "Gen3 Root Port Preset"},
                  {480, "Select the transmitter preset with which the root port starts Gen3 equalization."},
                  SaPpiSetupVar.Byte(257), {1, 11, 1}).Default(8),
          Numeric({481, "Gen3 Endpoint Preset"},
                  {482, "Select the transmitter preset with which the attached device starts Gen3 equalization."},
                  SaPpiSetupVar.Byte(258), {0, 10, 1}).Default(7),
          Numeric({483, "Gen3 Endpoint Hint"},
                  {484, "Select the receiver setting that is suggested to the attached device for Gen3 equalization."},
                  SaPpiSetupVar.Byte(259), {0, 10, 1}).Default(2),
      })),
      AdminOnly(presetSearch),
      SuppressIf(presetSearch == 0, AdminOnly({
          Switch({487, "  Always re-search Gen3 Eq Preset"},
                 {488, "Repeat the search at every start in place of reusing its last result."},
                 SaPpiSetupVar.Boolean(271)).Default(0),
          Numeric({491, "  Preset Search Dwell Time"},
                  {492, "Gen3 Preset Search dwell time in [ms]."},
                  SaPpiSetupVar.Word(263), {0, 65535, 1}).Default(1000),
          Numeric({493, "  Timing Start Margin"},
                  {494, "The timing offset at which the search begins to measure the margin."},
                  SaPpiSetupVar.Byte(266), {4, 255, 1}).Default(15),
          Numeric({495, "  Voltage Start Margin"},
                  {496, "The voltage offset at which the search begins to measure the margin."},
                  SaPpiSetupVar.Byte(269), {4, 255, 1}).Default(20),
          Numeric({497, "  Error Target"},
                  {498, "The margin search error target value [1..65535] "},
                  SaPpiSetupVar.Word(276), {0, 65535, 1}).Default(1),
      })),
      AdminOnly({
          Numeric({462, "Gen3 RxCTLE Control"},
                  {463, "Gen3 RxCTLE setting for Bundle0 (Lane0, Lane1)."},
                  SaPpiSetupVar.Byte(280), {0, 255, 1}).Default(8),
      }),
  };
}

Rows Carriers() {
  return Hidden({
      CarrierWithOptions(SaPpiSetupVar.Byte(283), DisabledEnabledAuto).Default(1),
      NumericCarrier(SaPpiSetupVar.Word(284), {0, 65535, 1}).Default(10000),
      NumericCarrier(SaPpiSetupVar.Word(286), {0, 65535, 1}).Default(2),
      CarrierWithOptions(SaPpiSetupVar.Byte(288), DisabledEnabledAuto).Default(2),
      CarrierWithOptions(SaPpiSetupVar.Byte(289), DisabledEnabledAuto).Default(1),
      Carrier(SaPpiSetupVar.Byte(1)).Default(0xA0),
      Carrier(SaPpiSetupVar.Byte(2)).Default(0xA2),
      Carrier(SaPpiSetupVar.Byte(3)).Default(0xA4),
      Carrier(SaPpiSetupVar.Byte(4)).Default(0xA6),
      // Memory-mapped base addresses and sizes.
      Carrier(SaPpiSetupVar.Dword(5)).Default(0xFED10000),
      Carrier(SaPpiSetupVar.Dword(9)).Default(0xFED18000),
      Carrier(SaPpiSetupVar.Dword(13)).Default(0xFED19000),
      Carrier(SaPpiSetupVar.Dword(39)).Default(0xFED80000),
      Carrier(SaPpiSetupVar.Dword(17)).Default(0xE0000000),
      Carrier(SaPpiSetupVar.Dword(21)).Default(0xEFA0),
      Carrier(SaPpiSetupVar.Dword(25)).Default(0x4000000),
      Carrier(SaPpiSetupVar.Dword(29)).Default(0x1000),
      Carrier(SaPpiSetupVar.Dword(33)).Default(0x800000),
      Carrier(SaPpiSetupVar.Byte(37)).Default(0),
      Carrier(SaPpiSetupVar.Dword(43)).Default(0x400000),
      Carrier(SaProtocolSetupVar.Dword(1)).Default(0xFED90000),
      Carrier(SaProtocolSetupVar.Dword(5)).Default(0xFED91000),
      Carrier(SaSubsystemVendorId).Default(BoardVendorId),
      Carrier(SaSubsystemDeviceId).Default(ThisBoardId),
  });
}

}  // namespace

Question GotoSaPciExpress() {
  return Goto(SaPciExpressPage,
              {415, "System Agent (SA) PCI Express Port Configuration.\r\n\r\n"
                    "These two PCIe Gen3 interfaces are routed to CompactPCI Serial Fat-Pipes 1 and 2 (PCIe x 8)."});
}

Form SaPciExpressForm() {
  return {SaPciExpressPage, {
      PortRows({
          .Index = 0,
          .Enable = {{1785, "Control SA PCI Express Port 1"},
                     {1528, "Enable or Disable SA PCI Express Port 1 routed to CompactPCI Serial Fat-Pipe Slot 1 "
                            "(located on PCI Bus 0 Dev 1 Func 0)."}},
          .Speed = {{1319, "Select max speed for SA PCIe 1"},
                    {1320, "Limit the link speed of port 1. A lower speed can help a board whose link does not "
                           "train reliably."}},
          .SpeedId = SaPcie1MaxSpeedQuestion,
          .Width = {{1788, "Select max link width for SA PCIe 1"},
                    {1789, "Limit the number of lanes that port 1 uses. Auto takes as many as the attached board "
                           "offers."}},
      }),
      WideSpacer(),
      PortRows({
          .Index = 1,
          .Enable = {{1786, "Control SA PCI Express Port 2"},
                     {1529, "Enable or Disable SA PCI Express Port 2 routed to CompactPCI Serial Fat-Pipe Slot 2 "
                            "(located on PCI Bus 0 Dev 1 Func 1)."}},
          .Speed = {{1321, "Select max speed for SA PCIe 2"},
                    {1322, "Limit the link speed of port 2. A lower speed can help a board whose link does not "
                           "train reliably."}},
          .SpeedId = SaPcie2MaxSpeedQuestion,
          .Width = {{1790, "Select max link width for SA PCIe 2"},
                    {1791, "Limit the number of lanes that port 2 uses. Auto takes as many as the attached board "
                           "offers."}},
      }),
      WideSpacer(),
      AdminOnly({
          Switch({1081, "Always Enable SA PCIe ports"},
                 {1082, "If set to Enabled SA PCIe ports are leaved enabled even if no PCIe endpoint device is "
                        "detected."},
                 SaPpiSetupVar.Byte(252)).Default(0),
      }),
      WideSpacer(),
      LinkPowerRows(),
      WideSpacer(),
      ReceiverTestRows(),
      WideSpacer(),
      Gen2Rows(),
      WideSpacer(),
      Gen3Rows(),
      Carriers(),
  }};
}

}  // namespace forms
