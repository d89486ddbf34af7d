// The flags of the ACPI tables and the processor's thermal zone.
#include "forms/acpi_thermal/acpi_thermal.h"
#include "forms/acpi_thermal/trip_points.h"
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

constexpr auto LowPowerS0Idle = Setup.Byte(190);
constexpr auto AcpiResetMode = Setup.Byte(443);

Rows ThermalZoneRows() {
  const Question automaticTripPoints =
      Switch({98, "Automatic Thermal Reporting"},
             {99, "When enabled, the trip points follow the processor's own temperature limits and cannot be set by "
                  "hand."},
             CpuProtocolSetupVar.Byte(176)).Default(0);
  const Question passiveTripPoint =
      OneOf({90, "Passive Cooling Trip Point"},
            {91, "Select the temperature of the ACPI Passive Trip Point - the point where the OS begins throttling "
                 "the processor. Throttling means decrease of CPU clock speed and voltage.\r\n\r\n"
                 "Trip point unit is in degree Celsius. Use digit keys or '+' and '-' keys to change value."},
            Setup.Byte(39), TripPoints).Default(95);
  return {
      AdminOnly({
          OneOf({398, "ACPI management for TZ00"},
                {399, "Enabled: ACPI thermal management for thermal zone TZ00 is enabled. It uses the CPU package "
                      "temperature, which is read via CPU internal Digital Thermal Sensor (DTS).\r\n\r\n"
                      "Disabled: ACPI thermal management returns a fixed value of 30 deg Celsius."},
                CpuProtocolSetupVar.Byte(21), {{0, "Disabled"}, {1, "Enabled"}, {2, "Out of Spec Only"}}).Default(1),
      }),
      Hidden({
          OneOf({401, "DTS Calibration"},
                {402, "Select whether the readings of the processor's Digital Thermal Sensor are calibrated, or "
                      "calibrate them again."},
                Setup.Byte(36), {{0, "Disabled"}, {1, "Enabled"}, {2, "Recalibrate"}}).Default(0),
          automaticTripPoints,
      }),
      GrayOutIf(!IsAdmin || automaticTripPoints == 1, {
          OneOf({1065, "Critical Trip Point"},
                {1066, "Select the temperature of the ACPI Critical Trip Point - the point where the OS shuts the "
                       "system off.\r\n\r\n"
                       "Note: Normally a trip point above 100 deg C should never be reached, because the always "
                       "enabled CPU internal thermal circuit prevents the CPU from exceeding 100 deg C."},
                Setup.Byte(43), Without(TripPointsWith100, 0)).Range(0, 119).Default(103),
      }),
      Hidden({
          OneOf({71, "Active Trip Point Hi Fan"},
                {72, "Select the temperature at which the operating system runs the fan at high speed."},
                Setup.Byte(37), TripPoints).Default(71),
          OneOf({73, "Active Trip Point Lo Fan"},
                {74, "Select the temperature at which the operating system runs the fan at low speed."},
                Setup.Byte(38), TripPoints).Default(55),
      }),
      GrayOutIf(!IsAdmin || automaticTripPoints == 1, passiveTripPoint),
      SuppressIf(passiveTripPoint == 0, AdminOnly({
          Numeric({92, "  Passive TC1 Value"},
                  {93, "Select the TC1 value for the ACPI Passive Cooling Formula. See ACPI spec for details.\r\n\r\n"
                       "Use digit keys or '+' and '-' keys to change value."},
                  Setup.Byte(40), {1, 16, 1}).Default(1),
          Numeric({94, "  Passive TC2 Value"},
                  {95, "Select the TC2 value for the ACPI Passive Cooling Formula. See ACPI spec for details.\r\n\r\n"
                       "Use digit keys or '+' and '-' keys to change value."},
                  Setup.Byte(41), {1, 16, 1}).Default(5),
          Numeric({96, "  Passive TSP Value"},
                  {97, "Select the TSP value for the ACPI Passive Cooling Formula.\r\n\r\n"
                       "It represents in tenths of a second how often the OS reads the temperature when passive "
                       "cooling is enabled. See ACPI spec for details.\r\n\r\n"
                       "Use digit keys or '+' and '-' keys to change value."},
                  Setup.Byte(42), {2, 32, 2}).Default(10),
      })),
  };
}

}  // namespace

Question LowPowerS0IdleSwitch() {
  return Switch({242, "FACP - Low Power S0 Idle Capable Flag Value"},
                {243, "Valid only for ACPI. Controls the Low Power S0 Idle Capable Flag (Bit 21) in the FACP table."},
                LowPowerS0Idle).Default(0);
}

Form AcpiForm() {
  const Question lowPowerS0Idle = LowPowerS0IdleSwitch();
  return {AcpiPage, {
      AdminOnly({
          Switch({226, "FACP - RTC S4 Flag Value"},
                 {227, "Valid Only for ACPI. Controls the value for the RTC S4 flag in the FACP table."},
                 Setup.Byte(33)).Default(1),
          Switch({228, "APIC - IO APIC Mode"},
                 {229, "This is valid only for WIN2000, Windows XP. A fresh install of OS must occur when APIC mode "
                       "is enabled. The APIC table will be pointed to by the RSDT, the Local APIC will be "
                       "initialized, and the proper enable bits are set in the PCH."},
                 Setup.Byte(44)).Default(1),
      }),
      Hidden({
          OneOf({230, "ALS Support"},
                {231, "Select whether the ambient light sensor is handled by the firmware (Legacy) or by an "
                      "operating system driver (ACPI)."},
                Setup.Byte(45), {{0, "Legacy"}, {1, "ACPI"}}).Default(0),
          Switch({234, "EMA Support"},
                 {235, "Turn EMA support on or off."},
                 Setup.Byte(46)).Default(0),
          Switch({236, "MEF Support"},
                 {237, "Turn MEF support on or off."},
                 Setup.Byte(47)).Default(0),
          Switch({238, "Enabled PTID"},
                 {239, "Load the ACPI table through which monitoring tools read power and temperature values."},
                 Setup.Byte(67)).Default(0),
      }),
      AdminOnly({
          Switch({240, "FACP - PM Timer Flag Value"},
                 {241, "Valid only for ACPI. Controls the PM Timer Flag in the FACP table."},
                 Setup.Byte(34)).Default(0),
      }),
      Spacer(),
      AdminOnly({
          Switch({1718, "Native PCI Express Features"},
                 {1525, "If this item is set to Disabled, native PCI Express features like Hot Plug, Power "
                        "Management Events, Advanced Error Reporting and Capability Structure Control are not "
                        "supported by the OS.\r\n\r\n"
                        "For more information see ACPI method _OSC (Operating System Capabilities)."},
                 Setup.Byte(458)).Default(1),
      }),
      Spacer(),
      AdminOnly({
          OneOf({1658, "Select ACPI Power State"},
                {1524, "CompactPCI: CompactPCI signal PWR_FAIL# (P1/F3) decides which ACPI power state is "
                       "selected.\r\n\r\n"
                       "Battery: Force battery mode (Off-Line mode).\r\n\r\n"
                       "AC: Force AC mode (On-Line mode)."},
                Setup.Byte(296), {{0, "CompactPCI (26)"}, {1, "Battery"}, {2, "AC"}}).Default(0),
          OneOf({1682, "Select ACPI Reset Mode"},
                {1683, "Select ACPI Reset Mode. The mode is used when an OS restarts the system.\r\n\r\n"
                       "Hard Reset: CPU and Platform Reset (0x06 -> 0xCF9)\r\n\r\n"
                       "Full Reset: Hard Reset with full Power Cycle (0x0E -> 0xCF9)"},
                AcpiResetMode, {{0, "Hard Reset"}, {1, "Full Reset"}}).Default(0).Callback(AcpiResetModeQuestion),
      }),
      Spacer(),
      ThermalZoneRows(),
      SuppressIf((CpuSignatureCarrier != CpuHaswellUlt) & (CpuSignatureCarrier != CpuBroadwellUlt), AdminOnly({
          lowPowerS0Idle,
      })),
      SuppressIf(lowPowerS0Idle == 0, AdminOnly({
          OneOf({244, "10sec Power Button OVR"},
                {245, "Enable/Disable/Auto 10sec Power Button Override feature.  When enabled, Power button must be "
                      "pressed for 10 seconds to cause an unconditional S5 transition(Power Button Override). Auto "
                      "enables this feature automatically if BIOS detects supported Board and Fab ID. Note: This "
                      "feature requires HW support.  Please make sure your HW has a proper rework."},
                Setup.Byte(222), DisabledEnabledAuto).Default(2),
      })),
      Hidden({
          AdminOnly({
              Switch({310, "CPPC"},
                     {311, "ACPI 5.0 Collaborative Processor Performance Control. When CPPC is enabled, the newer "
                           "ACPI 5.0 method for processor performance control will be used. When disabled, the older "
                           "methods (P-State and T-State) will be used."},
                     AcpiProtocolSetupVar.Byte(1)).Default(0),
              Switch({312, "CPPC Platform Sci enable"},
                     {313, "Let the platform raise a System Control Interrupt when it has completed a CPPC command."},
                     AcpiProtocolSetupVar.Byte(2)).Default(0),
          }),
          Switch({413, "Native PCI Express"},
                 {414, "Let the operating system take control of PCI Express features from the firmware."},
                 Setup.Byte(20)).Default(1),
      }),
  }};
}

}  // namespace forms
