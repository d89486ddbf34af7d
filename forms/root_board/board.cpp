// The board's own hardware and what POST does with it.
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

constexpr auto EjectorFunction = Setup.Byte(260);

}  // namespace

Form BoardForm() {
  const Options smbusRouting{{0, "Disabled"}, {1, "Auto"}, {2, "Enabled"}};
  const Text pldHelp{1681, "This item controls whether the on-board PLD status registers will be cleared during "
                           "POST.\r\n\r\n"
                           "Disabled: PLD Status Register bits will not be cleared during POST, even if one of the "
                           "bits is detected as set.\r\n\r\n"
                           "Enabled: PLD Status register bits (all bits) will be cleared during POST."};
  // Other firmware fills this in. From 6 on, the ejector can be a reset button too.
  const Question ejectorLevel = Carrier(Setup.Byte(243)).Range(0, 1);
  return {BoardPage, {
      AdminOnly({
          OneOf({1575, "SMBus to Zelvik Sideboard"},
                {1576, "Disabled: SMBus signals to an Zelvik Sideboard are disconnected.\r\n\r\n"
                       "Auto: SMBus signals to an Zelvik Sideboard are connected when necessary.\r\n\r\n"
                       "Enabled: SMBus signals are always routed to an Zelvik Sideboard."},
                Setup.Byte(234), smbusRouting).Default(1),
          OneOf({1522, "SMBus to CompactPCI Serial"},
                {1523, "Disabled: SMBus signals to CompactPCI Serial are disconnected.\r\n\r\n"
                       "Auto: SMBus signals to CompactPCI Serial are connected when necessary.\r\n\r\n"
                       "Enabled: SMBus signals are always routed to CompactPCI Serial."},
                Setup.Byte(235), smbusRouting).Default(1),
      }),
      Spacer(),
      Hidden(ejectorLevel),
      SuppressIf(ejectorLevel >= 6, AdminOnly({
          Switch({1598, "Function of front panel ejector"},
                 {1599, "This item enables or disables the Power Button functionality of the red button in the "
                        "handle at bottom of front panel."},
                 EjectorFunction).Default(1),
      })),
      SuppressIf(ejectorLevel < 6, AdminOnly({
          OneOf({1600, "Function of front panel ejector"},
                {1601, "Select additionally functionality of the red button in the handle at bottom of the front "
                       "panel. Do this by unlock the handle and then close it again.\r\n\r\n"
                       "None: No functionality\r\n\r\n"
                       "Power: Power button functionality\r\n\r\n"
                       "Reset: Reset button functionality"},
                EjectorFunction, {{0, "None"}, {1, "Power"}, {2, "Reset"}}).Default(1),
      })),
      AdminOnly({
          OneOf({1705, "Select mode after G3"},
                {1706, "Specify what state to switch to when power is re-applied to the CPU board after a power-off "
                       "(G3 state).\r\n\r\n"
                       "S5: CPU board goes to S5 state, indicated by front panel LEDs PG=off, GP=Green, "
                       "HD=Green.\r\n\r\n"
                       "S0 Normal: CPU board goes to S0 state, except a thermal shutdown event occurs "
                       "previously.\r\n\r\n"
                       "S0 Unconditional: CPU board always goes to S0 state, even if the last shutdown was caused by "
                       "a thermal shutdown.\r\n\r\n"
                       "Last State: CPU board goes to that state which was active during power-off. Note that this "
                       "mode is only valid for UEFI/BIOS, DOS, Bootloader, i.e. when using the UEFI internal "
                       "power-button handler."},
                Setup.Byte(78), {{0, "S5"}, {1, "S0 Normal"}, {2, "S0 Unconditional"}, {3, "Last State"}}).Default(2),
      }),
      Hidden(Spacer()),
      Spacer(),
      AdminOnly({
          Switch({1679, "Cleanup of PLD Status Register 0"},
                 pldHelp, Setup.Byte(309)).Default(1).Callback(PldStatus0CleanupQuestion),
          Switch({1680, "Cleanup of PLD Status Register 1"},
                 pldHelp, Setup.Byte(310)).Default(1).Callback(PldStatus1CleanupQuestion),
      }),
      Spacer(),
      AdminOnly({
          OneOf({1767, "Select Chassis Type of SMBIOS Type 3"},
                {1768, "Select the kind of enclosure that is reported to the operating system.\r\n\r\n"
                       "The numbers in brackets are the chassis type values of the SMBIOS Type 3 structure."},
                Setup.Byte(481),
                {{0, "Default"}, {1, "Other (1)"}, {2, "Unknown (2)"}, {3, "Desktop (3)"}, {4, "Laptop (9)"},
                 {5, "Main Server (17)"}, {6, "Expansion (18)"}, {7, "Sub Chassis (19)"}, {8, "Bus Expansion (20)"},
                 {9, "Peripheral (21)"}, {10, "RAID (22)"}, {11, "Rack Mount (23)"}, {12, "CompactPCI (26)"},
                 {13, "Blade (28)"}, {14, "Blade Enclosure (29)"}, {15, "IoT Gateway (33)"},
                 {16, "Embedded PC (22)"}}).Default(11),
      }),
  }};
}

Form MiscellaneousForm() {
  return {MiscellaneousPage, {
      AdminOnly({
          OneOf({1607, "Execute Delay after Reset"},
                {1608, "This item allows to execute a fixed delay at the beginning of POST.\r\n\r\n"
                       "The delay possibly solves PowerUp or Reset problems of certain devices. The delay can be "
                       "100, 250 or 500 milliseconds or 1, 4, 12 or 30 seconds."},
                Setup.Byte(261),
                {{0, "Disabled"}, {1, "100 ms"}, {2, "250 ms"}, {3, "500 ms"}, {4, "1 s"}, {5, "4 s"}, {6, "12 s"},
                 {7, "30 s"}}).Default(1).Callback(DelayAfterResetQuestion),
      }),
      Spacer(),
      AdminOnly({
          Switch({1609, "Check for valid EEPROM data"},
                 {1610, "This item allows to check for valid EEROM Configuration Data on all Zelvik CompactPCI "
                        "peripheral boards.\r\n\r\n"
                        "If unvalid data is detected, an appropriate error message is shown."},
                 Setup.Byte(264)).Default(1),
      }),
      Spacer(),
      AdminOnly({
          OneOf({1611, "Select System Slot Position"},
                {1612, "Select the position of the System Slot on CompactPCI Serial bus.\r\n\r\n"
                       "This is only for informational purposes, e.g. to correctly show the table of installed "
                       "peripheral boards. Incorrect setting does not have any consequences."},
                Setup.Byte(262), {{0, "Left"}, {1, "Right"}}).Default(0),
          Numeric({1615, "Select Number of Slots on Bus"},
                  {1616, "This item selects the number of slots on CompactPCI Serial bus, including the System "
                         "Slot.\r\n\r\n"
                         "This setting is only for informational purposes, e.g. to correctly show the table of "
                         "installed peripheral boards. Incorrect setting does not have any consequences."},
                  Setup.Byte(263), {1, 25, 1}).Default(9),
      }),
      Spacer(),
      AdminOnly({
          Switch({1765, "Ignore Battery Error"},
                 {1766, "When set to Enabled, errors (RTC date or time error, CMOS checksum error) caused by a "
                        "missing, empty or weak battery are ignored, i.e. not handled as an error."},
                 Setup.Byte(480)).Default(0).Callback(IgnoreBatteryErrorQuestion),
      }),
  }};
}

Form PeripheralForm() {
  return {PeripheralPage, {
      AdminOnly({
          Switch({499, "Spread Spectrum Clock"},
                 {500, "Vary the clock frequency slightly to reduce electromagnetic interference."},
                 Setup.Byte(52)).Default(0),
          Switch({516, "PCIe SR-IOV Support"},
                 {517, "Reserve resources for the virtual functions of PCI Express devices that support Single Root "
                       "I/O Virtualization."},
                 Setup.Byte(21)).Default(0),
          Switch({1244, "Turn off unused PCI/PCIe clocks"},
                 {1245, "Disabled:all clocks turned on. Enabled:clocks for empty PCI/PCIe slots will be turned off "
                        "to save power, especially for EMI test.\r\nPlatform must be powered off for changes to take "
                        "effect."},
                 Setup.Byte(104)).Default(0),
      }),
  }};
}

}  // namespace forms
