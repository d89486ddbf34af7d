// The system agent's own devices, its link to the PCH, and VT-d.
#include "forms/system_agent/system_agent.h"

namespace forms {

Form SystemAgentForm() {
  return {SystemAgentPage, {
      Hidden(Carrier(fields::VtdCapable).Range(0, 1).Callback(VtdCapableQuestion)),
      GotoSaPciExpress(),
      WideSpacer(),
      Hidden({
          Switch({416, "Cpu Audio Device (D0:D3:F0) "},
                 {417, "Turn on the processor's audio controller, which carries sound over HDMI and DisplayPort."},
                 SaProtocolSetupVar.Boolean(57)).Default(1),
          Switch({418, "CHAP Device (D0:D7:F0) "},
                 {419, "Make the system agent's performance counters visible as a PCI device."},
                 SaProtocolSetupVar.Boolean(48)).Default(0),
          Switch({420, "Thermal Device (D0:D4:F0) "},
                 {421, "Make the system agent's thermal controller visible as a PCI device. DPTF can use it."},
                 SaProtocolSetupVar.Boolean(49)).Default(0),
          Switch({422, "CRID support "},
                 {423, "Report a compatible revision ID in place of the real one, so that an existing system image "
                       "accepts a newer stepping."},
                 SaProtocolSetupVar.Boolean(56)).Default(0),
      }),
      AdminOnly({
          Switch({424, "Above 4 GB MMIO BAR assignment"},
                 {425, "Disabled: Even if a PCI device has a 64-bit prefetch MMIO BAR, the MMIO BAR is assigned to "
                       "below 4GB. This mode must be selected for a 32-bit OS and/or drivers.\r\n\r\n"
                       "Enabled: If a PCI device has a 64-bit prefetch MMIO BAR, the MMIO BAR is assigned to above "
                       "4GB. In this mode the OS and/or the driver for this PCI device must support 64-bit "
                       "addressing."},
                 SaProtocolSetupVar.Byte(60)).Default(0),
      }),
  }};
}

Form DmiForm() {
  return {DmiPage, {
      AdminOnly({
          Switch({442, "DMI Vc1 Control"},
                 {443, "Use virtual channel 1 of the DMI link, which carries isochronous traffic such as audio."},
                 SaPpiSetupVar.Byte(248)).Default(0),
          Switch({444, "DMI Vcp Control"},
                 {445, "Use the private virtual channel of the DMI link."},
                 SaPpiSetupVar.Byte(249)).Default(1),
          Switch({446, "DMI Vcm Control"},
                 {447, "Use the virtual channel of the DMI link that carries Management Engine traffic."},
                 SaPpiSetupVar.Byte(250)).Default(1),
          OneOf({448, "DMI Link ASPM Control"},
                {449, "Select the low-power states that the processor side of the DMI link may enter when idle."},
                SaProtocolSetupVar.Byte(14), AspmStates).Default(3),
          Switch({450, "DMI Extended Sync"},
                 {451, "Send extra synchronization patterns when the DMI link leaves a low-power state. Test "
                       "equipment may need them."},
                 SaProtocolSetupVar.Boolean(18)).Default(0),
          OneOf({452, "DMI Gen2 Support Control"},
                {453, "Let the DMI link run at 5 GT/s in place of 2.5 GT/s."},
                SaPpiSetupVar.Byte(251), DisabledEnabledAuto).Default(1),
          OneOf({435, "DMI De-emphasis Control"},
                {436, "Select the transmitter de-emphasis of the DMI link at Gen2 speed."},
                SaProtocolSetupVar.Byte(19), DeEmphasisLevels).Default(0),
          Switch({437, "DMI IOT Control"},
                 {438, "Turn IOT on or off for the DMI link. It is off by default."},
                 SaProtocolSetupVar.Boolean(20)).Default(0),
      }),
  }};
}

Form VtdForm() {
  const Question vtd =
      Switch({468, "Intel(R) VT for Directed I/O(VT-d)"},
             {469, "Let a hypervisor or operating system remap the DMA and interrupts of devices, for example to "
                   "assign one to a virtual machine."},
             SaProtocolSetupVar.Boolean(0)).Default(1);
  return {VtdPage, {
      AdminOnly(vtd),
      SuppressIf(vtd == 0, AdminOnly({
          Switch({470, "X2APIC Opt Out"},
                 {471, "Ask the operating system, through the DMAR table, not to use x2APIC mode."},
                 SaProtocolSetupVar.Byte(9)).Default(1),
      })),
  }};
}

}  // namespace forms
