// The SATA controller, its six ports and its RAID features.
#include "forms/pch/pch.h"

namespace forms {
namespace {

const Question Controller =
    Switch({727, "Intel SATA Controller"},
           {728, "Enable or Disable Intel PCH SATA Controller.\r\n\r\n"
                 "This device is located in PCH QM87 (PCI Device Bus 0, Device 31, Function 2)."},
           PchPolicyVar.Boolean(493)).Defaults(1, 0);
const Question Mode =
    OneOf({729, "Interface Mode"},
          {730, "Select how the controller appears to the operating system. An installed system may no longer start "
                "after a change."},
          fields::SataInterfaceMode,
          {{SataModeIde, "IDE"}, {SataModeAhci, "AHCI"}, {SataModeRaid, "RAID"}}).Default(SataModeAhci);

struct SataPort {
  UINTN Number;
  Text Name;
  Text RaidName;
  EFI_STRING_ID DriveInfo;  ///< The status refresh writes the attached drive there.
  Text Routing;
};

const SataPort Ports[] = {
    {1,
     {760, "Intel SATA Port 1"},
     {772, "Intel RAID Disk 1"},
     StrSataPort1Info,
     {1544, "Enable/Disable this 6G Intel SATA port.\r\n\r\n"
            "It is routed to on-board HSE connector, interface SATA 1."}},
    {2,
     {761, "Intel SATA Port 2"},
     {773, "Intel RAID Disk 2"},
     StrSataPort2Info,
     {1545, "Enable/Disable this 6G Intel SATA port.\r\n\r\n"
            "It is routed to on-board HSE connector, interface SATA 2."}},
    {3,
     {762, "Intel SATA Port 3"},
     {774, "Intel RAID Disk 3"},
     StrSataPort3Info,
     {1520, "Enable/Disable this 3G Intel SATA port.\r\n\r\n"
            "It is routed to on-board HSE connector, interface SATA 3."}},
    {4,
     {763, "Intel SATA Port 4"},
     {775, "Intel RAID Disk 4"},
     StrSataPort4Info,
     {1517, "Enable/Disable this 3G Intel SATA port.\r\n\r\n"
            "On RQ4 R0 it is routed to cPCI-S 7_SATA (e.g. slot 8/9 or 4/5).\r\n\r\n"
            "On RQ4 >= R1 it is routed to cPCI-S 2_SATA (e.g. slot 3/9. Not available in a 5 slot bus)."}},
    {5,
     {764, "Intel SATA Port 5"},
     {776, "Intel RAID Disk 5"},
     StrSataPort5Info,
     {1521, "Enable/Disable this 6G Intel SATA port.\r\n\r\n"
            "It is routed to cPCI-S 8_SATA, the last slot in system (e.g. slot 9/9 or 5/5 )."}},
    {6,
     {765, "Intel SATA Port 6"},
     {777, "Intel RAID Disk 6"},
     StrSataPort6Info,
     {1518, "Enable/Disable this 6G Intel SATA port.\r\n\r\n"
            "On RQ4 R0 it is routed to cPCI-S 2_SATA (e.g. slot 3/9. Not available in a 5 slot bus).\r\n\r\n"
            "On RQ4 >= R1 it is routed to cPCI-S 7_SATA (e.g. slot 8/9 or 4/5)."}},
};

Rows PortRows(const SataPort& port) {
  const SataPortRecord record{port.Number};
  const Text drive{port.DriveInfo, ""};
  const Text driveHelp{810, "The model and size of the drive found on this port."};
  const Question enable = Switch({750, "  Port Enable"}, port.Routing, record.Enable()).Range(0, 255).Default(1);
  const Expression offOrIde = Controller == 0 || Mode == SataModeIde;
  return {
      SuppressIf(Controller == 0 || Mode == SataModeRaid, Line(port.Name, drive, driveHelp)),
      SuppressIf(offOrIde || Mode == SataModeAhci, Line(port.RaidName, drive, driveHelp)),
      SuppressIf(Controller == 0, AdminOnly(enable)),
      SuppressIf(offOrIde || enable == 0, AdminOnly({
          Switch({736, "  Hot Plug"},
                 {737, "Allow a drive on this port to be attached or removed while the operating system runs.\r\n\r\n"
                       "Sets Bit 18 of AHCI PxCMD Register.\r\n\r\n"
                       "Ignored while \"External Port\" is enabled for this port."},
                 record.Byte(1)).Default(0),
      })),
      Hidden({
          Switch({738, "  Interlock Switch"},
                 {739, "Report that this port has a mechanical switch which signals that a drive is present."},
                 record.Byte(2)).Default(0),
      }),
      SuppressIf(offOrIde || enable == 0, AdminOnly({
          Switch({740, "  External Port"},
                 {741, "Configure system to treat this SATA Port as internal or external (eSATA). If set to Enabled "
                       "it is allowed to insert or remove this SATA device under Windows OS (Safely Remove "
                       "Hardware).\r\n\r\n"
                       "Sets Bit 21 of AHCI PxCMD Register."},
                 record.Byte(3)).Default(0),
          OneOf({746, "  SATA Device Type"},
                {747, "Tell the controller whether a hard disk or a solid state drive is attached to this port."},
                record.Byte(5), {{0, "Hard Disk Drive"}, {1, "Solid State Drive"}}).Default(0),
      })),
  };
}

Rows RaidModeRows() {
  const Question nandRemap =
      Switch({1362, "Pcie Nand Flash Remap Support"},
             {1363, "Present a PCI Express flash drive through the SATA controller, so that the RAID driver can "
                    "manage it."},
             PchPolicyVar.Boolean(635)).Default(0);
  return {
      SuppressIf(Controller == 0 || Mode != SataModeRaid, AdminOnly(nandRemap)),
      SuppressIf(Controller == 0 || Mode != SataModeRaid || nandRemap == 0, Grayed({
          OneOf({1364, "Root Port Function Swapping"},
                {1365, "Let the firmware renumber the PCI functions of the root ports. Remapping needs this, so it "
                       "cannot be turned off here."},
                fields::RootPortFunctionSwapping, {{1, "Enabled"}}).Default(1),
          OneOf({1368, "Pcie Nand Port Selection"}, {1369, "."}, PchPolicyVar.Byte(636), {{6, "6"}}).Default(6),
      })),
      SuppressIf(Controller == 0 || Mode != SataModeRaid, {
          GrayOutIf(nandRemap == 0 || !IsAdmin, {
              Switch({1366, "Pcie Nand Config Access Lockdown"}, {1367, "."}, PchPolicyVar.Byte(637)).Default(0),
          }),
          AdminOnly({
              Switch({742, "RAID Alternate Device ID"},
                     {743, "Changes the Device ID to 292X from 282X in RAID mode to prevent the IMSM driver from "
                           "loading on the platform."},
                     PchPolicyVar.Byte(609)).Default(0),
          }),
      }),
  };
}

}  // namespace

Form SataForm() {
  Rows ports;
  Rows portCarriers;
  for (const SataPort& port : Ports) {
    ports += PortRows(port);
    portCarriers += Carrier(SataPortRecord{port.Number}.Byte(4)).Default(0);
  }
  return {SataPage, {
      AdminOnly(Controller),
      SuppressIf(Controller == 0, AdminOnly(Mode)),
      RaidModeRows(),
      SuppressIf(Controller == 0, AdminOnly({
          Switch({744, "Aggressive Link Power"},
                 {745, "Let the controller put idle SATA links into a low-power state by itself."},
                 PchPolicyVar.Boolean(632)).Default(1),
      })),
      SuppressIf(Controller == 0 || Mode == SataModeIde, {
          Goto(SataFeatureMaskPage,
               {734, "Software Feature Mask Configuration"},
               {735, "Select the features that the RAID option ROM and the storage driver offer."}),
      }),
      WideSpacer(),
      ports,
      Hidden({
          portCarriers,
          Carrier(PchPolicyVar.Boolean(630)).Default(0),
          Carrier(PchPolicyVar.Byte(629)).Default(0),
          Carrier(PchPolicyVar.Boolean(631)).Default(0),
      }),
  }};
}

Form SataFeatureMaskForm() {
  return {SataFeatureMaskPage, {
      AdminOnly({
          Switch({784, "HDD Unlock"},
                 {785, "Allow password-protected drives to be unlocked from the operating system."},
                 PchPolicyVar.Byte(617)).Default(1),
          Switch({786, "LED Locate"},
                 {787, "Report that LED hardware is attached, so that the operating system can blink the LED of a "
                       "drive to locate it."},
                 PchPolicyVar.Byte(618)).Default(1),
      }),
      SuppressIf(Mode != SataModeRaid, AdminOnly({
          Switch({788, "RAID0"},
                 {789, "Offer volumes that stripe data across drives for speed, without redundancy."},
                 PchPolicyVar.Byte(610)).Default(1),
          Switch({790, "RAID1"},
                 {791, "Offer volumes that mirror one drive on a second."},
                 PchPolicyVar.Byte(611)).Default(1),
          Switch({792, "RAID10"},
                 {793, "Offer volumes that stripe data across two mirrored pairs of drives."},
                 PchPolicyVar.Byte(612)).Default(1),
          Switch({794, "RAID5"},
                 {795, "Offer volumes that stripe data with parity across three or more drives."},
                 PchPolicyVar.Byte(613)).Default(1),
          Switch({796, "Intel Rapid Recovery Technology"},
                 {797, "Offer recovery volumes, which copy a master drive to a recovery drive continuously or on "
                       "request."},
                 PchPolicyVar.Byte(614)).Default(1),
          Switch({798, "OROM UI and BANNER"},
                 {799, "Show the banner and menu of the RAID option ROM during POST. When disabled, they appear only "
                       "if a volume has a fault."},
                 PchPolicyVar.Byte(615)).Default(1),
          Switch({800, "IRRT Only on eSATA"},
                 {801, "When enabled, only recovery volumes may span internal and external drives. When disabled, "
                       "any RAID volume may."},
                 PchPolicyVar.Byte(619)).Default(1),
          Switch({802, "Smart Response Technology"},
                 {803, "Offer the use of a solid state drive as a cache for a hard disk."},
                 PchPolicyVar.Byte(620)).Default(1),
          OneOf({804, "OROM UI Normal Delay"},
                {805, "Select how long the RAID option ROM shows its banner when all volumes are healthy."},
                PchPolicyVar.Byte(616), {{0, "2 secs"}, {1, "4 secs"}, {2, "6 secs"}, {3, "8 secs"}}).Default(0),
      })),
  }};
}

}  // namespace forms
