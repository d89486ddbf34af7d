// The page that the browser opens, and the one other page that only leads on.
#include "forms/acpi_thermal/acpi_thermal.h"
#include "forms/root_board/root_board.h"
#include "forms/system_agent/system_agent.h"

namespace forms {

// The signatures that the driver answers lie above this range; the browser does not check a hidden question.
const Question CpuSignatureCarrier = Carrier(fields::CpuSignature).Range(0, 0x206D0).Callback(CpuSignatureQuestion);
const Question ThreadsPerCoreCarrier =
    NumericCarrier(fields::ThreadsPerCore, {0, 2, 0}).Defaults(0, std::nullopt).Callback(ThreadsPerCoreQuestion);
const Question CoreCountCarrier =
    NumericCarrier(fields::CoreCount, {0, 4, 0}).Defaults(0, std::nullopt).Callback(CoreCountQuestion);
const Question LanPciePortCarrier = Carrier(fields::LanPciePort).Range(0, 8);
const Question AmtAvailableCarrier = Carrier(fields::AmtAvailable).Range(0, 1).Callback(AmtAvailableQuestion);

Form RootForm() {
  const Question meLocked = Carrier(AmtSetup.Byte(26)).Range(0, 1);
  const Question useMebx = Carrier(AmtSetup.Byte(28)).Range(0, 1);
  const Question meVisible = Carrier(fields::MeConfigVisible).Range(0, 1).Callback(MeConfigVisibleQuestion);
  return {RootPage, {
      Hidden({
          Carrier(fields::BoardId).Default(ThisBoardId),
          CpuSignatureCarrier,
          // The threads stay ahead of the cores, whose callback divides by their number.
          ThreadsPerCoreCarrier,
          CoreCountCarrier,
          Carrier(Setup.Byte(65)).Range(0, 1),
          Carrier(Setup.Byte(66)).Range(0, 1),
          meLocked,
          LanPciePortCarrier,
          Carrier(fields::GopTestAbsent).Range(0, 1).Callback(GopTestAbsentQuestion),
          AmtAvailableCarrier,
          useMebx,
      }),
      Goto(AcpiPage,
           {42, "Set the ACPI table flags, the reset mode and the thermal trip points that the operating system is "
                "given."}),
      SuppressIf(AmtAvailableCarrier != 1 || useMebx == 1, GrayOutIf(meLocked == 1, {
          GotoFormset(MeAmtFormsetGuid, 2,
                      {59, "AMT Configuration"},
                      {60, "Set up Intel Active Management Technology, which lets the system be managed over the "
                           "network."}),
      })),
      SuppressIf(AmtAvailableCarrier != 1 || useMebx == 0, GrayOutIf(meLocked == 1, {
          GotoFormset(MeAmtFormsetGuid, 3,
                      {61, "MEBx Configuration"},
                      {62, "Set the options of the Management Engine BIOS Extension."}),
      })),
      Goto(BoardPage,
           {1561, "Set the SMBus routing, the front panel ejector, the state after a power loss and the reported "
                  "chassis type."}),
      Goto(GraphicsPage,
           {411, "Select the primary display, the graphics option ROMs and the memory of the integrated graphics."}),
      Hidden(meVisible),
      SuppressIf(meVisible != 1, GrayOutIf(meLocked == 1, {
          GotoFormset(MeAmtFormsetGuid, 1,
                      {63, "ME Configuration"},
                      {64, "View and change the settings of the Intel Management Engine."}),
      })),
      Goto(MemoryPage,
           {519, "Set the memory speed limit, the memory channels in use and the top of memory below 4 GB."}),
      Goto(MiscellaneousPage,
           {1603, "Set the delay after reset, the checks made during POST and the layout of the backplane."}),
      Goto(NetworkPage,
           {1800, "Network Configuration"},
           {1801, "Turn the Ethernet controllers on or off, and set their network boot support and PCI Device IDs."}),
      Goto(PciPage, {1651, "Set up the PCI Express ports of the PCH and of the processor."}),
      Goto(ProcessorPage,
           {44, "Set the active cores, virtualization, security features and power management of the processor."}),
      Goto(SataPage, {48, "Set the mode of the SATA controller, see the attached drives and set up each port."}),
      Goto(SiliconInformationPage, {1463, "Show the processor and the PCH that were found at start-up."}),
      Goto(SmartBatteryPage, {1578, "Select which batteries are reported to the operating system."}),
      GotoFormset(SmbiosEventLogFormsetGuid, 1,
                  {1059, "SMBIOS Event Log"},
                  {1060, "View and manage the events that the firmware has logged."}),
      Goto(SouthBridgePage,
           {50, "Set up the SMBus controller, the event timer and the HD audio controller of the PCH."}),
      Goto(SuperIoPage,
           {1662, "Super-IO Configuration"},
           {3, "Configure devices of Super-IO SMSC SCH3114 on Zelvik Expansion boards.\r\n\r\n"
               "If no Zelvik Expansion board is installed, items on this page are shown grayed and cannot be "
               "changed."}),
      Goto(UsbPage,
           {1654, "USB Configuration (Intel)"},
           {1655, "Control USB options for all Intel USB controller located in PCH QM87."}),
      Hidden(LowPowerS0IdleSwitch()),
  }};
}

Form PciForm() {
  return {PciPage, {
      Goto(PchPciExpressPage, {1784, "Set up the PCI Express root ports of the PCH and its side of the DMI link."}),
      Spacer(),
      GotoSaPciExpress(),
  }};
}

}  // namespace forms
