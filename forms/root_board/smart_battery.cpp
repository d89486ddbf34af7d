// The batteries that ACPI reports.
#include "forms/root_board/root_board.h"

namespace forms {

Form SmartBatteryForm() {
  const Options detection{{0, "Auto"}, {1, "Disabled"}, {2, "Forced"}};
  return {SmartBatteryPage, {
      AdminOnly({
          OneOf({1579, "ACPI Smart Battery 1"},
                {1584, "Battery 1 must be connected to SMBus 3 behind SMBus switch on Zelvik LQ2-BASTION.\r\n\r\n"
                       "Auto: Automatically detect and enable support for Battery 1.\r\n\r\n"
                       "Disabled: Battery 1 support is disabled.\r\n\r\n"
                       "Forced: This expects that Battery 1 is installed and working correctly."},
                Setup.Byte(237), detection).Default(0),
          OneOf({1580, "ACPI Smart Battery 2"},
                {1585, "Battery 2 must be connected to SMBus 4 behind SMBus switch on Zelvik LQ2-BASTION.\r\n\r\n"
                       "Auto: Automatically detect and enable support for Battery 2.\r\n\r\n"
                       "Disabled: Battery 2 support is disabled.\r\n\r\n"
                       "Forced: This expects that Battery 2 is installed and working correctly."},
                Setup.Byte(238), detection).Default(0),
          OneOf({1581, "ACPI Smart Battery 3"},
                {1586, "Battery 3 must be connected to SMBus 5 behind SMBus switch on Zelvik LQ2-BASTION.\r\n\r\n"
                       "Auto: Automatically detect and enable support for Battery 3.\r\n\r\n"
                       "Disabled: Battery 3 support is disabled.\r\n\r\n"
                       "Forced: This expects that Battery 3 is installed and working correctly."},
                Setup.Byte(239), detection).Default(0),
          OneOf({1582, "ACPI Smart Battery 4"},
                {1587, "Battery 4 must be connected to SMBus 6 behind SMBus switch on Zelvik LQ2-BASTION.\r\n\r\n"
                       "Auto: Automatically detect and enable support for Battery 4.\r\n\r\n"
                       "Disabled: Battery 4 support is disabled.\r\n\r\n"
                       "Forced: This expects that Battery 4 is installed and working correctly."},
                Setup.Byte(240), detection).Default(0),
      }),
      Spacer(),
      AdminOnly({
          OneOf({1588, "CPCI-S Slot of LQ2-BASTION"},
                {1589, "Select CompactPCI Serial slot of Zelvik LQ2-BASTION used for Smart Battery support.\r\n\r\n"
                       "Auto: Automatically detect Zelvik LQ2-BASTION.\r\n\r\n"
                       "Slot GA [0-7]: Select the CompactPCI slot with geographical address [GA 0-7], in which "
                       "Zelvik LQ2-BASTION, used for Smart Battery support, is installed."},
                Setup.Byte(236),
                {{0, "Auto"}, {1, "Slot GA 0"}, {2, "Slot GA 1"}, {3, "Slot GA 2"}, {4, "Slot GA 3"}, {5, "Slot GA 4"},
                 {6, "Slot GA 5"}, {7, "Slot GA 6"}, {8, "Slot GA 7"}}).Default(0),
      }),
      Spacer(),
      AdminOnly({
          OneOf({1656, "ACPI Virtual Battery"},
                {1657, "Disabled: Always disable Virtual Battery.\r\n\r\n"
                       "Enabled: Always enable Virtual Battery.\r\n\r\n"
                       "Auto: Automatically enable Virtual Battery if a Nvidia graphics PCI device with an Aetina "
                       "SubSystem Vendor ID is detected on e.g. Zelvik GX5-SUMMIT or on Zelvik GX6-CANYON.\r\n\r\n"
                       "OS drivers for some devices (e.g. Nvidia GTX 1050/1060/1070/1080 mobile GPU on an Aetina "
                       "MXM) need a battery present in the system, else the OS may report an error. If there is no "
                       "physical battery in the system, e.g. no battery is attached via Zelvik LQ2-BASTION, "
                       "emulating a battery can fix the OS driver problem."},
                Setup.Byte(295), DisabledEnabledAuto).Default(2),
      }),
  }};
}

}  // namespace forms
