// The primary display, the graphics option ROMs and the integrated graphics device (IGD).
#include "forms/system_agent/system_agent.h"

namespace forms {
namespace {

constexpr auto DvmtPreAllocated = SaPpiSetupVar.Byte(55);
constexpr auto ApertureSize = SaPpiSetupVar.Byte(57);

Question ImonCorrection() {
  Options values;
  for (UINT32 value = 14; value <= 31; ++value) values.push_back({value, {Text::AnyId, std::to_string(value)}});
  return OneOf({1122, "Graphics Turbo IMON Correction"},
               {1123, "Select the correction applied to the measured graphics current, from which graphics turbo "
                      "estimates its power."},
               Setup.Byte(5), values).Default(31);
}

Rows BufferTranslationRows() {
  const Text entryHelp{1714, "Select entry number 0-8 of buffer translation for all Intel DisplayPorts (DPB, DPC and "
                             "DPD).\r\n\r\n"
                             "Default: Use Video BIOS Default.\r\n\r\n"
                             "0: 00FFFFFF 0007000E\r\n"
                             "1: 00D75FFF 000E000A\r\n"
                             "2: 00BEFFFF 00140006\r\n"
                             "3: 80B2CFFF 001B0002\r\n"
                             "4: 00FFFFFF 000E000A\r\n"
                             "5: 00DB6FFF 00160005\r\n"
                             "6: 80C71FFF 001A0002\r\n"
                             "7: 00F7DFFF 00180004\r\n"
                             "8: 80D75FFF 001B0002"};
  const Options entries{{0, "Default"}, {1, "0"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"},
                        {9, "8"}};
  return {
      AdminOnly({
          OneOf({1711, "Select buffer translation of Intel DP B (Sideboard)"},
                entryHelp, Setup.Byte(455), entries).Default(0),
          OneOf({1712, "Select buffer translation of Intel DP C (Front bottom)"},
                entryHelp, Setup.Byte(456), entries).Default(0),
          OneOf({1713, "Select buffer translation of Intel DP D (Front top)"},
                entryHelp, Setup.Byte(457), entries).Default(0),
      }),
  };
}

Question BootDisplay(const Label& label, Storage field, const char* noChoice) {
  return OneOf(label, field,
               {{0, noChoice}, {1, "CRT"}, {4, "EFP"}, {8, "LFP"}, {32, "EFP3"}, {80, "EFP2"}, {128, "LFP2"}})
      .Range(0, 129).Default(0);
}

}  // namespace

Form GraphicsForm() {
  const Question primaryDisplay =
      OneOf({1107, "Primary Display Selection"},
            {1108, "Select the display device used for Primary VGA:\r\n\r\n"
                   "Intel GD: On-board Intel Graphics Device\r\n\r\n"
                   "Fat-Pipe 1: External VGA graphics card in cPCI Serial Fat-Pipe 1 (first peripheral slot)\r\n\r\n"
                   "Fat-Pipe 2: External VGA graphics card in cPCI Serial Fat-Pipe 2 (second peripheral slot)\r\n\r\n"
                   "cPCI Serial 3-8: External VGA graphics card in one of cPCI Serial peripheral slot 3-8. PCI "
                   "Express root source of these slots is Intel PCH QM87 PCIe x4 root port, in turn routed to "
                   "on-board PCI Express Switch PEX8618 for 6 times PCIe x1. Note: Graphics board in FP1 and FP2 "
                   "must be temporarily removed on the first run after this option is selected.\r\n\r\n"
                   "Auto: Automatically search for VGA devices."},
            fields::PrimaryDisplay,
            {{DisplayIgd, "Intel GD"}, {DisplayFatPipe1, "Fat-Pipe 1"}, {DisplayFatPipe2, "Fat-Pipe 2"},
             {DisplayCpciSerial, "cPCI Serial 3-8"},
             {DisplayAuto, "Auto"}}).Default(DisplayIgd).Callback(PrimaryDisplayQuestion);
  return {GraphicsPage, {
      Hidden(ImonCorrection()),
      AdminOnly(primaryDisplay),
      SuppressIf(primaryDisplay == DisplayIgd, AdminOnly({
          OneOf({1646, "MXM DP-A Output Resource Type"},
                {1647, "Select MXM output resource type for DisplayPort Link A.\r\n\r\n"
                       "DisplayPort: Protocol is native DisplayPort.\r\n\r\n"
                       "TMDS: DisplayPort is used to transfer TMDS protocol, used by DVI or HDMI.\r\n\r\n"
                       "MXM graphic modules can be installed e.g. on Zelvik GX5-SUMMIT or GX6-CANYON."},
                Setup.Byte(270), {{0, "DisplayPort"}, {1, "TMDS"}}).Default(0),
      })),
      WideSpacer(),
      AdminOnly({
          Switch({1562, "Load AMD Option ROM"},
                 {1563, "Run the option ROM of an AMD graphics device. Without it, that device shows nothing until "
                        "its driver is loaded."},
                 Setup.Byte(231)).Default(1),
          Switch({1564, "Load Nvidia Option ROM"},
                 {1565, "Run the option ROM of an Nvidia graphics device. Without it, that device shows nothing "
                        "until its driver is loaded."},
                 Setup.Byte(232)).Default(1),
          Switch({1566, "Load Silicon Motion Option ROM"},
                 {1567, "Run the option ROM of a Silicon Motion graphics device. Without it, that device shows "
                        "nothing until its driver is loaded."},
                 Setup.Byte(233)).Default(1),
      }),
      WideSpacer(),
      AdminOnly({
          OneOf({1617, "VGA Graphics UEFI Option ROMs"},
                {1618, "Select mode if a VGA UEFI option ROM is detected:\r\n\r\n"
                       "Ignored: Don't load the VGA UEFI option ROM for the corresponding PCI graphics "
                       "device.\r\n\r\n"
                       "Enabled: If a UEFI Option ROM is found for a VGA graphics device, it is loaded instead of "
                       "the legacy VGA Option ROM."},
                Setup.Byte(269), {{0, "Ignored"}, {1, "Enabled"}}).Default(0),
      }),
      WideSpacer(),
      WideSpacer(),
      AdminOnly({
          OneOf({1090, "Intel Graphics Device (IGD)"},
                {1091, "Control the on-board Intel Graphics Device.\r\n\r\n"
                       "Disabled: IGD is always disabled.\r\n\r\n"
                       "Enabled: IGD is always enabled, even if an external graphics device is selected as Primary "
                       "VGA.\r\n\r\n"
                       "Auto: IGD is disabled if an external graphics device is used as Primary VGA. IGD is enabled "
                       "if no external graphics device is detected or if an external graphics device is detected but "
                       "not configured as Primary VGA."},
                SaPpiSetupVar.Byte(56), DisabledEnabledAuto).Default(2).Callback(IgdEnableQuestion),
          OneOf({1124, "GTT Size"},
                {1125, "Select how much memory is set aside for the page table of the integrated graphics."},
                SaPpiSetupVar.Word(53), {{1, "1MB"}, {2, "2MB"}}).Default(2),
          OneOf({1128, "Aperture Size"},
                {1129, "Select the size of the address window through which the processor reaches graphics memory."},
                ApertureSize,
                {{1, "128MB"}, {2, "256 MB"}, {3, "512 MB"}}).Default(1).Callback(ApertureSizeQuestion),
          OneOf({1133, "DVMT Pre-Allocated"},
                {1134, "Select how much system memory is permanently set aside for the integrated graphics."},
                DvmtPreAllocated,
                {{1, "32MB"}, {2, "64MB"}, {4, "128MB"}}).Default(1).Callback(DvmtPreAllocatedQuestion),
          OneOf({1140, "DVMT Total Gfx Mem"},
                {1141, "Select how much system memory the graphics driver may use in all."},
                Setup.Byte(16), {{1, "128MB"}, {2, "256MB"}, {3, "MAX"}}).Default(2),
          Switch({1143, "Gfx Low Power Mode"},
                 {1144, "Run the integrated graphics with settings that favour low power over performance."},
                 SaProtocolSetupVar.Byte(39)).Default(1),
          ImonCorrection(),
      }),
      WideSpacer(),
      Hidden({
          BufferTranslationRows(),
          Carrier(SaProtocolSetupVar.Byte(41)).Default(4),
          Carrier(SaProtocolSetupVar.Byte(42)).Default(0),
          Carrier(SaProtocolSetupVar.Byte(43)).Default(1),
      }),
      WideSpacer(),
      Hidden({
          GotoFormset(IgdFormsetGuid, 1, IgdPage.Title,
                      {467, "Set the boot displays and the flat panel of the integrated graphics."}),
          Goto(IgdPage, {467, "Set the boot displays and the flat panel of the integrated graphics."}),
      }),
  }};
}

Form IgdForm() {
  const Question bootDisplay =
      BootDisplay({{1092, "IGD - Boot Type"},
                   {1094, "Select the Video Device activated during POST.  This has no effect if external graphics "
                          "are present."}},
                  Setup.Byte(0), "VBIOS Default");
  return {IgdPage, {
      AdminOnly(bootDisplay),
      SuppressIf(bootDisplay == 0, AdminOnly({
          BootDisplay({{1093, "IGD - Secondary Boot Type"},
                       {1095, "Select a second display that is also activated during POST."}},
                      Setup.Byte(1), "Disabled"),
      })),
      AdminOnly({
          OneOf({1145, "IGD - LCD Panel Type"},
                {1146, "Select the Video Device which will be activated during POST.  This has no effect if external "
                       "graphics present."},
                Setup.Byte(6),
                {{0, "VBIOS Default"}, {1, "640 x 480 LVDS Color Panel"}, {2, "800 x 600 LVDS Color Panel"},
                 {3, "1024 x 768 LVDS Color Panel"}, {4, "1280 x 1024 LVDS Color Panel"},
                 {5, "1400 x 1050 LVDS Color Panel Reduced Blanking"},
                 {6, "1400 x 1050 LVDS Color Panel, non-Reduced Blanking"}, {7, "1600 x 1200 LVDS Color Panel"},
                 {8, "1200 x 768 LVDS Color Panel"}, {9, "1600 x 1050 LVDS Color Panel"},
                 {10, "1920 x 1200 LVDS Color Panel"}, {11, "Reserved 11#"}, {12, "Reserved 12#"}, {13, "Reserved 13#"},
                 {14, "Reserved 14# - 1280x800 LVDS Color Panel"}, {15, "Reserved 15# - 1280x600 LVDS Color Panel"},
                 {16, "Reserved 16#"}}).Default(0),
          OneOf({1163, "IGD- Panel Scaling"},
                {1164, "Select whether a picture that is smaller than the panel is stretched to fill it."},
                Setup.Byte(7), {{0, "Auto"}, {1, "Force Scaling"}, {2, "off"}}).Default(0),
          OneOf({1168, "Backlight Control"},
                {1169, "Select the polarity of the PWM signal that sets the brightness of the backlight."},
                Setup.Byte(10), {{0, "PWM-Inverted"}, {2, "PWM-Normal"}}).Range(0, 3).Default(2),
          OneOf({1172, "BIA "},
                {1173, "Auto: GMCH Use VBT Default;\r\nLevel n: Enabled with Selected Aggressiveness Level."},
                Setup.Byte(11),
                {{0, "Auto"}, {1, "Disabled"}, {2, "Level 1"}, {3, "Level 2"}, {4, "Level 3"}, {5, "Level 4"},
                 {6, "Level 5"}}).Default(0),
          OneOf({1179, "Spread Spectrum clock Chip"},
                {1180, "Hardware: Spread is controlled by chip.\r\n Software: Spread is controlled by BIOS."},
                Setup.Byte(12), {{0, "Off"}, {1, "Hardware"}, {2, "Software"}}).Default(0),
          OneOf({1184, "IGD - Active LFP"},
                {1185, "Select the port to which the local flat panel is attached, if there is one."},
                Setup.Byte(2), {{0, "No LVDS"}, {3, "eDP Port-A"}, {4, "eDP Port-D"}}).Default(3),
          OneOf({1103, "Panel Color Depth"},
                {1104, "Select the number of bits per pixel that the flat panel accepts."},
                Setup.Byte(3), {{0, "18 Bit"}, {1, "24 Bit"}}).Default(0),
      }),
  }};
}

}  // namespace forms
