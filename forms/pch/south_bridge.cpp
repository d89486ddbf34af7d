// The PCH's small devices: SMBus, the event timer and the serial IRQ line.
#include "forms/pch/pch.h"

namespace forms {

Form SouthBridgeForm() {
  // The default of the HPET's address is the address itself and none of the options. Other firmware reads it so.
  const Question hpet =
      Switch({102, "HPET Support"},
             {103, "Provide the High Precision Event Timer to the operating system."},
             PchPolicyVar.Boolean(1002)).Default(1);
  const Question crid =
      Switch({501, "Enable CRID"},
             {423, "Report a compatible revision ID in place of the real one, so that an existing system image "
                   "accepts a newer stepping."},
             PchPolicyVar.Boolean(43)).Default(0);
  return {SouthBridgePage, {
      AdminOnly({
          Switch({811, "SMBUS Device"},
                 {812, "Make the PCH's SMBus controller visible to the operating system."},
                 PchPolicyVar.Boolean(1041)).Default(1),
      }),
      Hidden({
          OneOf({817, "Port 80h Cycles"},
                {818, "Select the bus to which the POST codes written to port 80h are sent."},
                PchPolicyVar.Byte(10), {{0, "LPC Bus"}, {1, "PCI Bus"}}).Default(0),
          Switch({821, "PCI Clock Run Logic"},
                 {822, "Let the PCH stop the PCI clock while the bus is idle (CLKRUN#)."},
                 PchPolicyVar.Byte(1306)).Default(0),
      }),
      AdminOnly(hpet),
      SuppressIf(hpet == 0, AdminOnly({
          OneOf({104, "HPET Memory Map BAR"},
                {105, "Select the memory address of the High Precision Event Timer's registers."},
                PchPolicyVar.Dword(1006),
                {{0, "FED00000"}, {1, "FED01000"}, {2, "FED02000"}, {3, "FED03000"}}).Default(0xFED00000),
      })),
      Hidden(crid),
      DisableIf(crid == 0, {
          ReadOnlyString({502, "MCH CRID Key (Hex)"},
                         {503, "The key that selects the compatible revision ID of the memory controller hub."},
                         Setup.Chars<3>(53), 3),
          ReadOnlyString({504, "PCH CRID Key (Hex)"},
                         {505, "The key that selects the compatible revision ID of the PCH."},
                         Setup.Chars<3>(59), 3),
      }),
      Hidden({
          OneOf({506, "DeepSx Mode"},
                {507, "Select the sleep states in which the PCH also switches off its standby power while on battery."},
                PchPolicyVar.Byte(1301),
                {{0, "Disabled"}, {1, "Enabled only in S5/Battery"}, {3, "Enabled only in S4-S5/Battery"},
                 {5, "Enabled in S3-S5/Battery"}}).Default(0),
          Switch({508, "GP27 Wake From DeepSx"},
                 {509, "Let a signal on GPIO27 wake the system from a DeepSx state."},
                 PchPolicyVar.Byte(1294)).Range(0, 255).Default(0),
      }),
      Spacer(),
      Goto(AzaliaPage, {858, "SB Azalia Config"}, NoText),
  }};
}

Form SerialIrqForm() {
  const Question serialIrq =
      Switch({1193, "Enable Serial IRQ"},
             {1194, "Let devices on the LPC bus signal their interrupts over the serial IRQ line."},
             PchPolicyVar.Boolean(1332)).Default(1);
  return {SerialIrqPage, {
      AdminOnly(serialIrq),
      SuppressIf(serialIrq == 0, AdminOnly({
          OneOf({1195, "Serial IRQ Mode"},
                {1196, "In 'Quiet' mode Serial IRQ is active only when needed, In 'Continuous' it is active all the "
                       "time."},
                PchPolicyVar.Byte(1333), {{0, "Quiet"}, {1, "Continuous"}}).Default(1),
          OneOf({1199, "Start frames"},
                {1200, "Select the length, in clocks, of the pulse that starts each serial IRQ cycle."},
                PchPolicyVar.Byte(1334), {{0, "4 Frames"}, {1, "6 Frames"}, {2, "8 Frames"}}).Default(0),
      })),
  }};
}

}  // namespace forms
