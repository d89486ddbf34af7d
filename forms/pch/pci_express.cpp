// The eight PCI Express root ports of the PCH.
#include "forms/pch/pch.h"
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

struct RootPort {
  UINTN Number;
  Label Enable;
  std::optional<EFI_QUESTION_ID> CallbackId{};

  /// A second view of the enable byte, on the parent form, for the notes on other ports' forms.
  Question Enabled = Carrier(RootPortRecord{Number}.Enable()).Range(0, 1);
};

const Text PlainPortHelp{1018, "Disabling this root port also removes every device behind it."};

const std::array<RootPort, RootPortRecord::Count> Ports{{
    {1,
     {{1554, "Control Root Port 1"},
      {1557, "Disabling root port 1 also removes the on-board Marvell SATA/RAID controller and its drives."}},
     RootPort1EnableQuestion},
    {2, {{1054, "PCI Express Root Port 2"}, PlainPortHelp}},
    {3, {{1055, "PCI Express Root Port 3"}, PlainPortHelp}},
    {4,
     {{1555, "Control Root Port 4"},
      {1558, "Disabling root port 4 also removes Ethernet controller NC2. The Network Configuration page has the "
             "same switch."}}},
    {5,
     {{1556, "Control Root Port 5"},
      {1559, "Disabling root port 5 also removes the on-board PCI Express switch and everything behind it:\r\n\r\n"
             "a) the PCI Express links to CompactPCI Serial, signals [3-8]_PE\r\n\r\n"
             "b) the Ethernet controllers NC3 and NC4\r\n\r\n"
             "c) the PCI Express links to sideboards on HSE connector P-PCIE"}}},
    {6, {{1056, "PCI Express Root Port 6"}, PlainPortHelp}},
    {7, {{1057, "PCI Express Root Port 7"}, PlainPortHelp}},
    {8, {{1058, "PCI Express Root Port 8"}, PlainPortHelp}},
}};

const Question& PortEnabled(UINTN number) { return Ports.at(number - 1).Enabled; }

Rows LanPortLine(UINT32 number, EFI_STRING_ID digitId) {
  return SuppressIf(LanPciePortCarrier != number, GrayOutIf(LanPciePortCarrier == number, {
      Line({1016, "PCI Express port assigned to LAN"}, {digitId, std::to_string(number)}),
  }));
}

Rows GotoUnlessLanPort(UINTN number, const Text& prompt, const Text& help) {
  return SuppressIf(LanPciePortCarrier == number, Goto(RootPortPages.at(number - 1), prompt, help));
}

/// The first enabled port always becomes PCI function 0.
Rows FunctionZeroNote(UINTN number) {
  switch (number) {
    case 4:
      return {Spacer(), SuppressIf(PortEnabled(1) != 0 || PortEnabled(4) == 0, {
          Line({1526, "Note: RP4 will be changed from PCI func 3 to func 0 cause RP1 is disabled."}),
      })};
    case 5:
      return {Spacer(), SuppressIf(PortEnabled(1) != 0 || PortEnabled(4) != 0 || PortEnabled(5) == 0, {
          Line({1527, "Note: RP5 will be changed from PCI function 4 to function 0 cause\r\n"
                      "      RP1 and RP4 are both disabled."}),
      })};
    default:
      return {};
  }
}

}  // namespace

Form PchPciExpressForm() {
  Rows enableViews;
  for (const RootPort& port : Ports) enableViews += port.Enabled;
  return {PchPciExpressPage, {
      AdminOnly({
          Switch({1006, "PCI Express Root Port Clock Gating"},
                 {1007, "Stop the clocks of idle root ports to save power."},
                 PchPolicyVar.Byte(471)).Default(1),
          OneOf({1008, "DMI Link ASPM Control"},
                {1009, "Select the low-power states that the PCH side of the DMI link may enter when idle."},
                PchPolicyVar.Byte(1317), AspmStates).Default(1),
          Switch({1010, "DMI Link Extended Synch Control"},
                 {1011, "Have the PCH send extra synchronization patterns when the DMI link leaves a low-power state."},
                 PchPolicyVar.Byte(1318)).Default(0),
      }),
      LanPortLine(1, 113),
      LanPortLine(2, 114),
      LanPortLine(4, 116),
      LanPortLine(5, 117),
      LanPortLine(6, 118),
      LanPortLine(7, 119),
      LanPortLine(8, 120),
      WideSpacer(),
      Hidden(enableViews),
      GotoUnlessLanPort(1,
                        {1546, "PCH PCI Express Root Port 1 Configuration"},
                        {1530, "This x2 PCI Express Root Port is routed to on-board SATA/RAID controller Marvell "
                               "88SE9230.\r\n\r\n"
                               "Marvell SATA port 1 is routed to cPCI Serial 4_SATA.\r\n\r\n"
                               "Marvell SATA port 2 is routed to cPCI Serial 5_SATA.\r\n\r\n"
                               "Marvell SATA port 3 is routed to cPCI Serial 6_SATA.\r\n\r\n"
                               "Marvell SATA port 4 is routed to cPCI Serial 7_SATA."}),
      Grayed(Line({1548, "PCH PCI Express Root Port 3 is dedicated to PCH internal LAN."})),
      GotoUnlessLanPort(4,
                        {1549, "PCH PCI Express Root Port 4 Configuration"},
                        {1519, "This x1 PCI Express Root Port is routed to on-board Intel Gigabit Ethernet "
                               "Controller (NC2) of type i210.\r\n\r\n"
                               "Ethernet signals are routed to bottom RJ45 Ethernet connector in front panel of "
                               "RQ4-TALON."}),
      GotoUnlessLanPort(5,
                        {1550, "PCH PCI Express Root Port 5 Configuration"},
                        {1531, "This x4 PCI Express Root Port is routed to on-board PCI Express Switch PLX PEX8618, "
                               "which expands the number of PCI Express ports to:\r\n\r\n"
                               "a) 6 links x1 for CompactPCI Serial, signals [3-8]_PE\r\n\r\n"
                               "b) 2 links x1 for two Intel Gigabit Ethernet Controller NC3 and NC4, both of type "
                               "i210. Ethernet signals of NC3 are routed to cPCI signals 1_ETH..., Ethernet signals "
                               "of NC4 are routed to cPCI signals 2_ETH...\r\n\r\n"
                               "c) 4 links x1 OR 1 link x4 for Zelvik sideboards via HSE connector P-PCIE. Link "
                               "width is configured with on-board DIP-Switch DS-P-1."}),
  }};
}

Form RootPortForm(UINTN number) {
  const RootPort& port = Ports.at(number - 1);
  const RootPortRecord record{number};
  Question enable = Switch(port.Enable, record.Enable()).Defaults(1, 0);
  if (port.CallbackId) enable = enable.Callback(port.CallbackId);
  const Question aspm =
      OneOf({1027, "ASPM"},
            {1028, "Select the low-power states that the link of this port may enter when idle."},
            record.Byte(20), AspmStates).Default(4);
  return {RootPortPages.at(number - 1), {
      AdminOnly(enable),
      Spacer(),
      SuppressIf(enable == 0, AdminOnly({
          OneOf({472, "PCIe Speed"},
                {473, "Select the highest link speed of this port."},
                record.Byte(16), {{0, "Auto"}, {1, "Gen1"}, {2, "Gen2"}}).Default(0),
          aspm,
      })),
      SuppressIf(enable == 0 || aspm < 2, AdminOnly({
          OneOf({1029, "L1 Substates"},
                {1030, "Select the deeper variants of the L1 state that the link may use. They save power but take "
                       "longer to leave."},
                record.Byte(21), {{0, "Disabled"}, {1, "L1.1"}, {2, "L1.2"}, {3, "L1.1 & L1.2"}}).Default(3),
      })),
      SuppressIf(enable == 0, AdminOnly({
          Switch({1034, "HOT PLUG"},
                 {1035, "Allow a device on this port to be attached or removed while the operating system runs."},
                 record.Byte(3)).Default(0),
          Switch({1036, "URR"},
                 {1037, "Report requests that this port does not support as errors."},
                 record.Byte(8)).Default(0),
          Switch({1038, "FER"},
                 {1039, "Report fatal errors, after which the link is no longer reliable."},
                 record.Byte(9)).Default(0),
          Switch({1040, "NFER"},
                 {1041, "Report non-fatal errors, which lose a transaction but leave the link working."},
                 record.Byte(10)).Default(0),
          Switch({1042, "CER"},
                 {1043, "Report errors that the hardware has corrected by itself."},
                 record.Byte(11)).Default(0),
          Switch({1044, "SEFE"},
                 {1045, "Raise a system error when a fatal error is reported on this port."},
                 record.Byte(13)).Default(0),
          Switch({1046, "SENFE"},
                 {1047, "Raise a system error when a non-fatal error is reported on this port."},
                 record.Byte(14)).Default(0),
          Switch({1048, "SECE"},
                 {1049, "Raise a system error when a correctable error is reported on this port."},
                 record.Byte(15)).Default(0),
          Switch({1050, "PME Interrupt"},
                 {1051, "Raise an interrupt when a device on this port signals a power management event."},
                 record.Byte(12)).Default(0),
          Switch({1052, "PME SCI"},
                 {1053, "Raise an ACPI System Control Interrupt when a device on this port signals a power "
                        "management event."},
                 record.Byte(4)).Default(1),
      })),
      FunctionZeroNote(number),
  }};
}

}  // namespace forms
