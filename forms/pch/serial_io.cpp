// The SerialIo controllers: I2C, SPI, UART and SDIO.
#include "forms/pch/pch.h"

namespace forms {
namespace {

const Options I2cVoltages{{0, "3.3V"}, {1, "1.8V"}};

/// Each timing takes two string ids: its prompt and its help.
Rows I2cTimings(UINTN controller, EFI_STRING_ID firstId, UINT32 defaultFastPlusHigh) {
  struct Timing {
    const char* Name;
    UINT32 Min;
    UINT32 Default;
  };
  const std::array<Timing, I2cTimingCount> timings{{
      {"SSCNLOW", 1, 507},
      {"SSCNHIGH", 1, 432},
      {"SSCNHOLD", 1, 9},
      {"FMCNLOW", 1, 160},
      {"FMCNHIGH", 1, 72},
      {"FMCNHOLD", 1, 9},
      {"FPCNLOW", 1, 50},
      {"FPCNHIGH", 1, defaultFastPlusHigh},
      {"FPCNHOLD", 1, 5},
      {"M0D3", 0, 200},
      {"M1D3", 0, 2000},
      {"M0D0", 0, 0},
  }};
  Rows rows;
  EFI_STRING_ID id = firstId;
  for (UINTN index = 0; const Timing& timing : timings) {
    const Text prompt{id++, "I2C" + std::to_string(controller) + " " + timing.Name};
    const Text help{id++, "."};
    rows += Numeric(prompt, help, I2cTiming(controller, index++), {timing.Min, 65534, 1}).Default(timing.Default);
  }
  return rows;
}

Rows I2c0Rows() {
  const Question i2c0 =
      Switch({870, "SerialIo I2C0"},
             {871, "Turn on the first I2C controller of the PCH."},
             PchPolicyVar.Byte(1377)).Default(1);
  const Question ownTimings =
      Switch({893, "I2C0 Parameters Override"},
             {894, "Give the I2C0 driver the bus timings below in place of its own."},
             PchPolicyVar.Byte(1392)).Default(0);
  return {
      AdminOnly(i2c0),
      SuppressIf(i2c0 == 0, {
          AdminOnly({
              OneOf({872, "SerialIo I2C0 Voltage"},
                    {873, "Use 1.8v for I2C0 devices listed below."},
                    PchPolicyVar.Byte(1384), I2cVoltages).Default(1),
              OneOf({878, "SerialIo I2C0 Sensor Hub"},
                    {879, "Select the sensor hub that is reported to the operating system."},
                    PchPolicyVar.Byte(1355),
                    {{0, "Disabled"}, {1, "USB Sensor Hub"}, {2, "Intel Kalapana Beach Sensor Hub"},
                     {3, "Intel STM Sensor Hub"}}).Range(0, 15).Default(0),
              Switch({883, "SerialIO I2C0 ST Test Wake Device"},
                     {884, "Report an ST device for wake tests on I2C0 to the operating system."},
                     PchPolicyVar.Byte(1356)).Default(0),
              Switch({885, "SerialIO I2C0 Synaptics Precision Touchpad"},
                     {886, "Report a Synaptics precision touchpad on I2C0 to the operating system."},
                     PchPolicyVar.Byte(1357)).Default(0),
              Switch({887, "SerialIO I2C0 Synaptics Wake Touchpad"},
                     {888, "Report a Synaptics touchpad on I2C0 that can wake the system."},
                     PchPolicyVar.Byte(1358)).Default(0),
              Switch({889, "SerialIO I2C0 Elantech Wake Touchpad"},
                     {890, "Report an Elantech touchpad on I2C0 that can wake the system."},
                     PchPolicyVar.Byte(1359)).Default(0),
              Switch({891, "SerialIO I2C0 WITT Devices"},
                     {892, "Report the WITT bus test devices on I2C0 to the operating system."},
                     PchPolicyVar.Byte(1360)).Default(0),
              ownTimings,
          }),
          SuppressIf(ownTimings == 0 || i2c0 == 0, I2cTimings(0, 895, 29)),
      }),
  };
}

Rows I2c1Rows() {
  const Question i2c1 =
      Switch({945, "SerialIo I2C1"},
             {946, "Turn on the second I2C controller of the PCH."},
             PchPolicyVar.Byte(1378)).Default(1);
  const Question ownTimings =
      Switch({919, "I2C1 Parameters Override"},
             {920, "Give the I2C1 driver the bus timings below in place of its own."},
             PchPolicyVar.Byte(1393)).Default(0);
  return {
      AdminOnly(i2c1),
      SuppressIf(i2c1 == 0, AdminOnly({
          OneOf({874, "SerialIo I2C1 Voltage"},
                {875, "Use 3.3v for I2C1 devices listed below"},
                PchPolicyVar.Byte(1385), I2cVoltages).Range(0, 255).Default(0),
          Switch({947, "SerialIo I2C1 Atmel TouchPanel"},
                 {948, "Report an Atmel touch panel on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1361)).Default(0),
          Switch({949, "SerialIo I2C1 Elan TouchPanel"},
                 {950, "Report an Elan touch panel on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1362)).Default(0),
          Switch({951, "SerialIo I2C1 Elan TouchPad"},
                 {952, "Report an Elan touchpad on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1363)).Default(0),
          Switch({953, "SerialIo I2C1 Synaptics TouchPad"},
                 {954, "Report a Synaptics touchpad on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1364)).Default(0),
          Switch({955, "SerialIo I2C1 NTRIG TouchPanel"},
                 {956, "Report an NTRIG touch panel on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1365)).Default(0),
          Switch({957, "SerialIo I2C1 EETL TouchPanel"},
                 {958, "Report an EETL touch panel on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1366)).Default(0),
          Switch({959, "SerialIo I2C1 ALPS TouchPaD"},
                 {960, "Report an ALPS touchpad on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1367)).Default(0),
          Switch({961, "SerialIo I2C1 Cypress TouchPaD"},
                 {962, "Report a Cypress touchpad on I2C1 to the operating system."},
                 PchPolicyVar.Byte(1368)).Default(0),
          ownTimings,
      })),
      SuppressIf(ownTimings == 0 || i2c1 == 0, I2cTimings(1, 921, 26)),
  };
}

/// A controller, and the device that it can be reported to carry.
Rows WithDevice(const Question& controller, const Question& device) {
  return {WideSpacer(), AdminOnly(controller.Default(0)), SuppressIf(controller == 0, AdminOnly(device.Default(0)))};
}

}  // namespace

Form SerialIoForm() {
  const Question mode =
      OneOf({862, "SerialIo MODE"},
            {863, "Use ACPI mode in Win8 environment . PCI mode is only for debugging."},
            PchPolicyVar.Byte(1351), {{1, "ACPI Mode"}, {2, "PCI Mode"}}).Range(0, 2).Default(1);
  return {SerialIoPage, {
      AdminOnly(mode),
      WideSpacer(),
      SuppressIf(mode == 2, AdminOnly({
          Switch({868, "SerialIo DMA"},
                 {869, "If ACPI mode for SerialIO is choosen , DMA controller must be enabled for proper "
                       "functionality."},
                 PchPolicyVar.Byte(1376)).Default(1),
      })),
      WideSpacer(),
      I2c0Rows(),
      WideSpacer(),
      I2c1Rows(),
      WideSpacer(),
      AdminOnly({
          Switch({963, "SerialIo SPI0"},
                 {964, "Turn on the first general-purpose SPI controller. The firmware flash does not depend on it."},
                 PchPolicyVar.Byte(1379)).Default(1),
          Switch({965, "SerialIo SPI1"},
                 {966, "Turn on the second general-purpose SPI controller. The firmware flash does not depend on it."},
                 PchPolicyVar.Byte(1380)).Default(1),
      }),
      WithDevice(Switch({967, "SerialIo UART0"},
                        {968, "Turn on the first high-speed serial port of the PCH."},
                        PchPolicyVar.Byte(1381)),
                 Switch({969, "SerialIo UART0 BlueTooth"},
                        {970, "Report a Bluetooth module on UART0 to the operating system."},
                        PchPolicyVar.Byte(1369))),
      WithDevice(Switch({971, "SerialIo UART1"},
                        {972, "Turn on the second high-speed serial port of the PCH."},
                        PchPolicyVar.Byte(1382)),
                 Switch({973, "SerialIo UART1 BlueTooth"},
                        {974, "Report a Bluetooth module on UART1 to the operating system."},
                        PchPolicyVar.Byte(1370))),
      WithDevice(Switch({975, "SerialIo SDIO"},
                        {976, "Turn on the PCH's controller for SDIO devices."},
                        PchPolicyVar.Byte(1383)),
                 Switch({977, "SerialIo SDIO Wifi"},
                        {978, "Report a wireless LAN module on the SDIO bus to the operating system."},
                        PchPolicyVar.Byte(1371))),
      Hidden(Carrier(PchPolicyVar.Byte(1391)).Range(0, 1).Default(1)),
  }};
}

}  // namespace forms
