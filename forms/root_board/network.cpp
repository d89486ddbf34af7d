// The four Ethernet controllers of the board.
#include "forms/pch/records.h"
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

const Options AlternateDeviceIds{{0, "Default"}, {1, "0x1531"}, {2, "0x1532"}, {3, "0x1533"}, {4, "0x157B"},
                                 {5, "0x157C"}};

Rows I210Controller(const Question& enable, const Text& deviceIdPrompt, Storage deviceId) {
  const Text help{1695, "This item allows to select an alternate PCI Device ID for Intel i210 Gigabit Ethernet "
                        "controller.\r\n\r\n"
                        "An alternate PCI Device ID could be useful if an OS or driver does not support the PCI "
                        "default ID (0x157B) for the i210.\r\n\r\n"
                        "Selectable PCI Device IDs are:\r\n\r\n"
                        "0x1531\r\n0x1532\r\n0x1533\r\n0x157B\r\n0x157C"};
  return {
      AdminOnly(enable),
      GrayOutIf(!IsAdmin || enable == 0, OneOf(deviceIdPrompt, help, deviceId, AlternateDeviceIds).Default(0)),
      Spacer(),
  };
}

}  // namespace

Form NetworkForm() {
  const Label nc2Label{{1688, "Control i210 Ethernet controller NC2"},
                       {1691, "Enable or Disable Intel i210 Gigabit Ethernet Controller NC2.\r\n\r\n"
                              "This controller is routed to bottom RJ45 Ethernet connector in front panel of CPU "
                              "board."}};
  const Question nc1 =
      Switch({52, "PCH internal Ethernet Controller NC1"},
             {53, "Enable or Disable Intel Gigabit Ethernet Controller NC1 (PCH internal LAN controller on PCI bus "
                  "0, dev 25, func 0).\r\n\r\n"
                  "This interface is routed via Phy i217 to top RJ45 Ethernet connector in front panel."},
             fields::PchLanEnable).Defaults(1, 0);
  // NC2 is all there is behind PCH root port 4, so it is switched with that port.
  const Question nc2 = Switch(nc2Label, RootPort4Enable).Defaults(1, 0);
  const Question nc3 =
      Switch({1689, "Control i210 Ethernet controller NC3"},
             {1535, "Enable or Disable Intel i210 Gigabit Ethernet Controller NC3.\r\n\r\n"
                    "This interface is routed to cPCI Serial backplane, signals 1_ETH..."},
             Setup.Byte(449)).Defaults(1, 0);
  const Question nc4 =
      Switch({1690, "Control i210 Ethernet controller NC4"},
             {1536, "Enable or Disable Intel i210 Gigabit Ethernet Controller NC4.\r\n\r\n"
                    "This interface is routed to cPCI Serial backplane, signals 2_ETH..."},
             Setup.Byte(450)).Defaults(1, 0);
  return {NetworkPage, {
      AdminOnly({
          Switch({988, "Control Option ROMs for Intel Ethernet Controller"},
                 {989, "This option has two functions:\r\n\r\n"
                       "1. Enable or Disable legacy boot support for Ethernet Controller NC1 (top RJ45 in front "
                       "panel).\r\n\r\n"
                       "2. If this option is set to Enabled and UEFI Boot is Enabled too then a separate menu item "
                       "for every detected Intel Ethernet Controller is added under Setup -> Misc."},
                 Setup.Byte(75)).Default(0),
      }),
      Spacer(),
      AdminOnly(nc1),
      Hidden(AdminOnly({
          Switch({1686, "Control i217 Ethernet controller via GPIO"},
                 {1687, "Switch the i217 Ethernet Phy on or off through its GPIO line."},
                 Setup.Byte(447)).Default(1),
      })),
      GrayOutIf(!IsAdmin || nc1 != 1, {
          Switch({990, "Control 'Wake on LAN' for NC1"},
                 {991, "Let a wake-up packet received by NC1 power the system on."},
                 PchPolicyVar.Byte(1293)).Default(0),
      }),
      Spacer(),
      Hidden(AdminOnly(Switch(nc2Label, Setup.Byte(448)).Defaults(1, 0))),
      I210Controller(nc2, {1692, "Select alternate Device ID for NC2"}, Setup.Byte(451)),
      I210Controller(nc3, {1693, "Select alternate Device ID for NC3"}, Setup.Byte(452)),
      I210Controller(nc4, {1694, "Select alternate Device ID for NC4"}, Setup.Byte(453)),
      AdminOnly({
          OneOf({1696, "Select alternate Device ID for i21x on cPCI Serial"},
                {1697, "This item allows to select an alternate PCI Device ID for Ethernet controller of type Intel "
                       "i210 or i211 found on cPCI Serial (e.g. Zelvik NT3-ANCHOR or NT4-BEACON).\r\n\r\n"
                       "An alternate PCI Device ID could be useful if an OS or driver does not support the PCI "
                       "default ID (0x157B or 0x1539) for the i210 resp. i211 devices.\r\n\r\n"
                       "Selectable PCI Device IDs are:\r\n\r\n"
                       "0x1531\r\n0x1532\r\n0x1533\r\n0x157B\r\n0x157C"},
                Setup.Byte(454), AlternateDeviceIds).Default(0),
      }),
      Spacer(),
      Hidden({
          AdminOnly({
              Switch({992, "LAN PHY Drives GPIO27"},
                     {993, "Let the Ethernet Phy signal wake events on GPIO27 of the PCH."},
                     Setup.Byte(224)).Default(1),
          }),
          Switch({994, "ASF Support"},
                 {995, "Send Alert Standard Format messages about the system's state to a management console."},
                 Setup.Byte(50)).Default(1),
      }),
  }};
}

}  // namespace forms
