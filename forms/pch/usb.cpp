// The USB controllers and the fourteen USB ports.
#include "forms/pch/pch.h"
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

Question PerPortControl() {
  return Switch({838, "USB Per-Port Disable Control"},
                {839, "Allow the USB ports to be switched off one by one."},
                PchPolicyVar.Boolean(977)).Default(1);
}

Rows PortSwitches() {
  const Text plainHelp{841, "A disabled port detects no device, neither in Setup nor in the operating system."};
  const std::array<Label, UsbPortRecord::Count> ports{{
      {{840, "USB 2.0/3.0 Port  1 --> Front Panel Right"}, plainHelp},
      {{842, "USB 2.0/3.0 Port  2 --> Front Panel Left"}, plainHelp},
      {{843, "USB 2.0/3.0 Port  3 --> cPCI Serial 1_USB2"},
       {1537, "Enable or Disable this Intel PCH USB port.\r\n\r\n"
              "USB2 interface of this PCH USB port is routed to cPCI Serial 1_USB2 (Pins P1: B4 C4).\r\n\r\n"
              "USB3 interface of this PCH USB port is not available."}},
      {{844, "USB 2.0/3.0 Port  4 --> cPCI Serial 2_USB2"},
       {1538, "Enable or Disable this Intel PCH USB port.\r\n\r\n"
              "USB2 interface of this PCH USB port is routed to cPCI Serial 2_USB2 (Pins P2: E8 F8).\r\n\r\n"
              "USB3 interface of this PCH USB port is not available."}},
      {{845, "USB 2.0/3.0 Port  5 --> cPCI Serial 3_USB2 + 1_USB3"},
       {1539, "Enable or Disable this Intel PCH USB port.\r\n\r\n"
              "USB2 interface of this PCH USB port is routed to cPCI Serial 3_USB2 (Pins P2: H8 I8).\r\n\r\n"
              "USB3 interface of this PCH USB port is routed to cPCI Serial 1_USB3 (Pins P1: A3 B3 D3 E3)."}},
      {{846, "USB 2.0/3.0 Port  6 --> cPCI Serial 4_USB2 + 2_USB3"},
       {1540, "Enable or Disable this Intel PCH USB port.\r\n\r\n"
              "USB2 interface of this PCH USB port is routed to cPCI Serial 4_USB2 (Pins P2: K8 L8).\r\n\r\n"
              "USB3 interface of this PCH USB port is routed to cPCI Serial 2_USB3 (Pins P3: B2 C2 E2 F2)."}},
      {{847, "USB 2.0     Port  7 --> cPCI Serial 5_USB2"},
       {1541, "Enable or Disable this Intel PCH USB port.\r\n\r\n"
              "USB2 interface of this PCH USB port is routed to cPCI Serial 5_USB2 (Pins P3: A1 B1).\r\n\r\n"
              "This PCH USB port has no USB3 interface."}},
      {{848, "USB 2.0     Port  8 --> cPCI Serial 6_USB2"},
       {1542, "Enable or Disable this Intel PCH USB port.\r\n\r\n"
              "USB2 interface of this PCH USB port is routed to cPCI Serial 6_USB2 (Pins P3: D1 E1).\r\n\r\n"
              "This PCH USB port has no USB3 interface."}},
      {{849, "USB 2.0     Port  9 --> HSE_1"}, plainHelp},
      {{850, "USB 2.0     Port 10 --> HSE_2"}, plainHelp},
      {{851, "USB 2.0     Port 11 --> HSE_3"}, plainHelp},
      {{852, "USB 2.0     Port 12 --> HSE_4"}, plainHelp},
      {{853, "USB 2.0     Port 13 --> EXP_1"}, plainHelp},
      {{854, "USB 2.0     Port 14 --> EXP_2"}, plainHelp},
  }};
  Rows rows;
  for (UINTN number = 1; const Label& port : ports) rows += Switch(port, UsbPortRecord{number++}.Boolean(0)).Default(1);
  return rows;
}

}  // namespace

Form UsbForm() {
  const Question xhciMode =
      OneOf({836, "xHCI Mode"},
            {837, "Select mode of operation of USB 3.0 xHCI controller.\r\n\r\n"
                  "Disabled: Forces only USB 2.0 to be supported in the OS. The xHCI controller is turned off and "
                  "hidden from the PCI space.\r\n\r\n"
                  "Enabled: The xHCI ctrl is turned on. Allows USB 3.0 to be supported in the OS. Shareable ports "
                  "are routed to the xHCI ctrl. OS needs to provide drivers to support USB 3.0.\r\n\r\n"
                  "Auto: This mode uses ACPI protocol to provide an option that enables the xHCI controller and "
                  "reroute USB ports via the _OSC ACPI method. This mode switch requires special OS driver support "
                  "for USB 3.0.\r\n\r\n"
                  "Smart Auto: Mode is similar to Auto, but adds the capability to route the ports to xHCI or EHCI "
                  "according to setting used in previous boots (for non-G3 boot). This allows the use of USB 3.0 "
                  "devs prior to OS boot. This mode switch requires special OS driver support for USB 3.0 and USB "
                  "3.0 software available during pre-boot."},
            PchPolicyVar.Byte(675), {{0, "Disabled"}, {1, "Enabled"}, {2, "Auto"}, {3, "Smart Auto"}}).Defaults(2, 0);
  const Question ehci1 =
      Switch({832, "EHCI1"},
             {833, "Turn the first USB 2.0 controller on or off.\r\n\r\n"
                   "While xHCI is disabled, turning this controller off cuts off its ports: a keyboard on one of them "
                   "stops working, in Setup too."},
             PchPolicyVar.Boolean(655)).Default(1);
  const Question ehci2 =
      Switch({834, "EHCI2"},
             {835, "Turn the second USB 2.0 controller on or off.\r\n\r\n"
                   "While xHCI is disabled, turning this controller off cuts off its ports: a keyboard on one of them "
                   "stops working, in Setup too."},
             PchPolicyVar.Boolean(665)).Defaults(1, 0);
  const Expression noEhci = ehci1 == 0 && ehci2 == 0;
  // The conditions read this hidden view; the one that the user changes closes the form.
  const Question perPortControl = PerPortControl();
  return {UsbPage, {
      AdminOnly({
          Switch({830, "USB Precondition"},
                 {831, "Prepare the USB controllers and ports early in POST, so that devices are found sooner."},
                 PchPolicyVar.Byte(978)).Default(1),
          xhciMode,
          SuppressIf(xhciMode >= 1, ehci1),
      }),
      SuppressIf(xhciMode >= 1, AdminOnly(SuppressIf(0, ehci2))),
      Grayed(Line(NoText)),
      SuppressIf(noEhci || AmtAvailableCarrier == 0, AdminOnly({
          Switch({1385, "USB-R Feature"},
                 {1390, "Enable or Disable support for the USB redirection device (USB-R) of the EHCI "
                        "controller.\r\n\r\n"
                        "This item must be set to Enabled if a) Intel AMT is enabled and b) if keyboard and mouse "
                        "functionality in an AMT remote session is necessary, in order to change BIOS Setup settings "
                        "or to control Bootloader options remotely."},
                 PchPolicyVar.Byte(656)).Default(0),
      })),
      Grayed(Line(NoText)),
      Hidden(AdminOnly(perPortControl)),
      SuppressIf(perPortControl == 0 || noEhci, AdminOnly(PortSwitches())),
      SuppressIf(perPortControl == 0, WideSpacer()),
      SuppressIf(noEhci, AdminOnly(PerPortControl())),
  }};
}

}  // namespace forms
