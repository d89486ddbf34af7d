// Ultrabook events, Rapid Start and Smart Connect.
#include "forms/acpi_thermal/acpi_thermal.h"

namespace forms {

Form UltrabookEventForm() {
  // The switch of the dock events bears the name of the slate's.
  const Label indicator{{1511, "IUER Slate Enable"},
                        {1512, "Report changes of this Ultrabook mode indicator to the operating system."}};
  const Options onResume{{0, "No change"}, {1, "Toggle"}};
  const Question slate = Switch(indicator, Setup.Byte(220)).Default(1);
  const Question dock = Switch(indicator, Setup.Byte(221)).Default(1);
  return {UltrabookEventPage, {
      AdminOnly(slate),
      SuppressIf(slate == 0, AdminOnly({
          OneOf({1497, "  Slate Mode boot value"},
                {1498, "Select whether the system reports itself as a slate or as a laptop when it starts."},
                Setup.Byte(216), {{0, "Slate Mode"}, {1, "Laptop Mode"}}).Default(1),
          OneOf({1501, "  Slate Mode on S3 and S4 resume"},
                {1502, "Select whether the reported slate mode is kept or reversed when the system wakes from sleep "
                       "or hibernation."},
                Setup.Byte(217), onResume).Default(0),
      })),
      AdminOnly(dock),
      SuppressIf(dock == 0, AdminOnly({
          OneOf({1499, "  Dock Mode boot value"},
                {1500, "Select whether the system reports itself as docked when it starts."},
                Setup.Byte(218), {{0, "Undocked"}, {1, "Docked"}}).Default(0),
          OneOf({1503, "  Dock Mode upon S3 and S4 resume"},
                {1504, "Select whether the reported dock mode is kept or reversed when the system wakes from sleep "
                       "or hibernation."},
                Setup.Byte(219), onResume).Default(0),
      })),
      AdminOnly({
          Switch({1513, "IUER Button Enable"},
                 {1514, "Report presses of the Ultrabook buttons to the operating system."},
                 Setup.Byte(215)).Default(1),
      }),
  }};
}

Form RapidStartForm() {
  return {RapidStartPage, {
      SuppressIf(True == 1, {
          Switch({1327, "Intel(R) Rapid Start Technology Support"},
                 {1328, "Let a sleeping system save its memory to a solid state drive and power off, and resume "
                        "quickly from there."},
                 Setup.Byte(172)).Default(0),
      }),
  }};
}

Form SmartConnectForm() {
  const Question smartConnect =
      Switch({1373, "ISCT Configured"},
             {1374, "Let a sleeping system wake at intervals to fetch new mail and other data."},
             Setup.Byte(180)).Default(0);
  return {SmartConnectPage, {
      AdminOnly(smartConnect),
      SuppressIf(smartConnect == 0, {
          AdminOnly({
              Switch({1375, "ISCT Notification Control"},
                     {1376, "Let the firmware notify the Smart Connect software of the reason for a wake."},
                     Setup.Byte(181)).Default(1),
              Switch({1377, "ISCT WLAN Power Control"},
                     {1378, "Keep the wireless LAN adapter powered during sleep for Smart Connect."},
                     Setup.Byte(182)).Default(1),
              Switch({1379, "ISCT WWAN Power Control"},
                     {1380, "Keep the mobile broadband adapter powered during sleep for Smart Connect."},
                     Setup.Byte(183)).Default(1),
          }),
          WideSpacer(),
          Grayed({
              OneOf({1381, "ISCT SASD Format Control"},
                    {1382, "Select ISCT wake time format for ACPI SASD method.\r\n\r\n"
                           "Actual Time:\r\n-YYMMDDHHMMSS\r\n\r\n"
                           "Sleep Dutation:\r\n-Duration in seconds"},
                    Setup.Byte(184), {{0, "Actual Time"}, {1, "Sleep Duration"}}).Default(1),
          }),
          AdminOnly({
              OneOf({1386, "ISCT Timer Choice"},
                    {1387, "RTC for Desktop board, EC for Mobile."},
                    Setup.Byte(185), {{0, "EC"}, {1, "RTC"}}).Default(1),
          }),
      }),
  }};
}

}  // namespace forms
