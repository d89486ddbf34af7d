// The eight clocks of the PCH's Integrated Clock Controller (ICC).
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

constexpr auto IccProfile = Setup.Byte(102);

/// "IccString" is an array of short texts, which other firmware fills.
auto IccText(UINTN slot) { return IccString.Chars<10>(20 * slot); }

/// Each property is an array over the clocks, which are numbered from 1.
struct Clock {
  UINTN Number;

  const Page& OwnPage() const { return ClockPages.at(Number - 1); }

  auto MaxFrequency() const { return IccText(Number); }
  auto MinFrequency() const { return IccText(8 + Number); }
  auto CurrentFrequency() const { return IccText(16 + Number); }
  auto MaxSpread() const { return IccText(24 + Number); }
  auto CurrentSpread() const { return IccText(32 + Number); }

  auto Usage() const { return Setup.Byte(107 + Number); }
  auto CurrentSscMode() const { return Setup.Byte(115 + Number); }
  auto NewFrequency() const { return Setup.Word(122 + 2 * Number); }
  auto SupportedSscModes() const { return Setup.Byte(139 + Number); }
  auto NewSscMode() const { return Setup.Byte(147 + Number); }
  auto NewSpread() const { return Setup.Byte(155 + Number); }
  auto DmiPegRatio() const { return Setup.Byte(163 + Number); }
};

/// Values of Clock::Usage.
enum : UINT8 { ClockInUse = 0, ClockUnused = 29 };

Question SscMode(const Text& prompt, const Text& help, Storage field) {
  return OneOf(prompt, help, field, {{1, "up"}, {2, "center"}, {4, "down"}}).Default(4);
}

Rows Frequencies(const Clock& clock) {
  return Grayed({
      ReadOnlyString({1283, "Maximum supported frequency"}, NoText, clock.MaxFrequency()),
      ReadOnlyString({1284, "Minimum supported frequency"}, NoText, clock.MinFrequency()),
      ReadOnlyString({1285, "Current frequency"}, NoText, clock.CurrentFrequency()),
  });
}

Question CurrentSscMode(const Clock& clock) {
  return SscMode({1289, "Current SSC mode"}, NoText, clock.CurrentSscMode());
}

Question CurrentSpread(const Clock& clock) {
  return ReadOnlyString({1296, "Current SSC %"}, NoText, clock.CurrentSpread());
}

struct ProgrammableClock : Clock {
  std::array<EFI_STRING_ID, 2> HeadingIds;
  EFI_QUESTION_ID ApplyNow;
  EFI_QUESTION_ID ApplyOnce;
  EFI_QUESTION_ID ApplyPermanently;
  bool NeedsAdmin;
  Rows AfterSscMode{};
};

Form ProgrammableClockForm(const ProgrammableClock& clock) {
  const auto editable = [&](const Rows& rows) { return clock.NeedsAdmin ? AdminOnly(rows) : rows; };
  return {clock.OwnPage(), {
      SuppressIf(0, {
          Line({clock.HeadingIds[0], "BCLK, DMI, PEG, PCIe"}),
          Line({clock.HeadingIds[1], "PCI33, SATA, USB3"}),
      }),
      Line(NoText),
      Frequencies(clock),
      editable({
          Numeric({1286, "New frequency [10 kHz]"},
                  {1287, "Frequency in 10 kHz increments. Frequency will be automatically rounded to nearest valid "
                         "value. Allowed range is limited by Max/Min supported frequencies. Changes will not be "
                         "applied unless 'Apply setting' is pressed."},
                  clock.NewFrequency(), {3850, 40000, 1}).Default(10000),
      }),
      Line(NoText),
      Grayed({SscMode({1288, "Supported SSC modes"}, NoText, clock.SupportedSscModes()), CurrentSscMode(clock)}),
      editable({
          SscMode({1290, "New SSC mode"},
                  {1291, "Spread Spectrum Clocking mode. Determines method of clock spectrum distribution around "
                         "base frequency. Changes will not be applied unless 'Apply setting' is pressed."},
                  clock.NewSscMode()),
      }),
      clock.AfterSscMode,
      Hidden({
          OneOf({1299, "DMI PEG Ratio"},
                {1300, "Select the ratio between this clock and the clock of the DMI and PEG links."},
                clock.DmiPegRatio(), {{0, "5/5"}, {1, "5/4"}, {2, "5/3"}, {3, "5/2"}}).Default(0),
      }),
      Line(NoText),
      Grayed({ReadOnlyString({1295, "Maximum supported SSC %"}, NoText, clock.MaxSpread()), CurrentSpread(clock)}),
      editable({
          Numeric({1297, "New SSC spread percent [0.01%]"},
                  {1298, "Clock spectrum spread in 0.01% increments. Determines spectrum deviation away from base "
                         "frequency. Allowed range is limited by Max supported SSC%. Changes will not be applied "
                         "unless 'Apply settings' is pressed."},
                  clock.NewSpread(), {0, 50, 1}).Default(50),
      }),
      Line(NoText),
      Hidden({
          Action({1305, "Apply settings immediately"},
                 {1306, "Changes will be applied immediately, but forgotten after reboot. Does not require reboot. "
                        "This mode of making changes is more likely to cause platform instability and spontaneous "
                        "restart"},
                 clock.ApplyNow),
          Action({1307, "Apply settings once after reboot"},
                 {1308, "Changes will be applied once after the next reboot, and then forgotten. Use it to try "
                        "changes that are too aggressive for immediate application"},
                 clock.ApplyOnce),
          Action({1309, "Apply settings permanently after reboot"},
                 {1310, "Changes will be applied permanently, starting after the next reboot. Use it to provide "
                        "changes that are verified and safe."},
                 clock.ApplyPermanently),
      }),
  }};
}

}  // namespace

Form ClockConfigurationForm() {
  // Other firmware fills these in. Bit 0 of the features allows the third profile, whose clocks can be changed.
  const Question profileCount = Carrier(Setup.Byte(273)).Range(0, 5).Callback();
  const Question features = Carrier(Setup.Word(226)).Range(0, 10000).Callback();
  return {ClockConfigurationPage, {
      Hidden({
          profileCount,
          features,
      }),
      SuppressIf(profileCount <= 1 || (features & 1) == 1, AdminOnly({
          OneOf({1238, "Select ICC Profile"},
                {1798, "Select profile for ICC (Integrated Clock Controller).\r\n\r\n"
                       "Profile 1: Spread spectrum is OFF for all clocks.\r\n\r\n"
                       "Profile 2: Spread spectrum (with 0.5% downspread) is ON for clocks PCIe, PCI33, SATA and "
                       "USB3. For all other clocks (BCLK, DMI, PEG/FP) spread spectrum is OFF."},
                IccProfile, {{0, "1"}, {1, "2"}}).Range(0, 2).Default(0).Callback(),
      })),
      SuppressIf(profileCount <= 2 || (features & 1) == 0, AdminOnly({
          OneOf({1238, "Select ICC Profile"},
                {1799, "Select profile for ICC (Integrated Clock Controller).\r\n\r\n"
                       "Profile 1: Spread spectrum is OFF for all clocks.\r\n\r\n"
                       "Profile 2: Spread spectrum (with 0.5% downspread) is ON for clocks PCIe, PCI33, SATA and "
                       "USB3. For all other clocks (BCLK, DMI, PEG/FP) spread spectrum is OFF.\r\n\r\n"
                       "Profile 3: Spread spectrum is OFF for all clocks by default. Parameters (Clock speed and "
                       "Spread) can be changed via Setup."},
                IccProfile, {{0, "1"}, {1, "2"}, {2, "3"}}).Range(0, 3).Default(0).Callback(),
      })),
      SuppressIf((features & 1) == 0, {
          Spacer(),
          Goto(IccPage, {1241, "View and change the clocks of the Integrated Clock Controller."}),
      }),
  }};
}

Form IccForm() {
  struct Entry {
    Text Help;
    Text UnusedNote;
    UINT8 DefaultUsage = ClockUnused;
  };
  const Entry entries[] = {
      {{1257, "Show the frequency and the spread spectrum of this clock."}, {1256, "Clock 1 - No Usage Defined"}},
      {{1260, "View and change the frequency and the spread spectrum of this clock."},
       {1259, "Clock 2 - No Usage Defined"}},
      {{1265, "View and change the frequency and the spread spectrum of this clock."},
       {1264, "Clock 3 - No Usage Defined"},
       ClockInUse},
      {{1270, "Show the frequency and the spread spectrum of this clock."}, {1269, "Clock 4 - No Usage Defined"}},
      {{1273, "Show the frequency and the spread spectrum of this clock."}, {1272, "Clock 5 - No Usage Defined"}},
      {{1276, "Show the frequency and the spread spectrum of this clock."}, {1275, "Clock 6 - No Usage Defined"}},
      {{1279, "Show the frequency and the spread spectrum of this clock."}, {1278, "Clock 7 - No Usage Defined"}},
      {{1282, "Show the frequency and the spread spectrum of this clock."}, {1281, "Clock 8 - No Usage Defined"}},
  };
  Rows usages;
  Rows links;
  for (Clock clock{1}; const Entry& entry : entries) {
    const Question usage = NumericCarrier(clock.Usage(), {0, 30, 1}).Default(entry.DefaultUsage);
    usages += usage;
    links += SuppressIf(usage != ClockInUse, Goto(clock.OwnPage(), entry.Help));
    links += SuppressIf(usage != ClockUnused, Grayed(Line(entry.UnusedNote)));
    ++clock.Number;
  }

  const Question iccWorks =
      OneOf({1250, "Clock Manipulation"}, NoText, Setup.Byte(107), {{0, "ICC Failure"}, {1, "ICC Success"}}).Default(0);
  return {IccPage, {
      AdminOnly({
          OneOf({1246, "Lock ICC registers"},
                {1247, "All registers: all ICC registers will be locked. Static only - only static ICC registers "
                       "will be locked."},
                Setup.Byte(105), {{0, "Static only"}, {1, "All registers"}}).Default(0),
      }),
      Line(NoText),
      Grayed(iccWorks),
      Line(NoText),
      SuppressIf(iccWorks == 0, AdminOnly({
          OneOf({1314, "Apply ICC settings after reboot"},
                {1315, "None:\r\nChange will not apply\r\n\r\n"
                       "Permanently:\r\nChanges will be applied permanently, starting after the next reboot. Use it "
                       "to provide changes that are verified and safe."},
                Setup.Byte(106), {{1, "Permanently after reboot"}, {2, "None"}}).Range(0, 2).Default(2),
      })),
      Grayed({
          ReadOnlyString({1253, "ICC Overclocking Library"},
                         {1254, "The version of the library through which the firmware programs the clocks."},
                         IccText(0)),
      }),
      Line(NoText),
      Hidden(usages),
      SuppressIf(iccWorks == 0, links),
  }};
}

Form ReadOnlyClockForm(UINTN number) {
  const Clock clock{number};
  return {clock.OwnPage(), {
      Line(NoText),
      Frequencies(clock),
      Grayed({CurrentSscMode(clock), CurrentSpread(clock)}),
  }};
}

Form Clock2Form() {
  return ProgrammableClockForm({{.Number = 2}, {1261, 1262}, ApplyClock2Question, ApplyClock2OnceQuestion,
                                ApplyClock2PermanentlyQuestion, /*NeedsAdmin=*/true});
}

Form Clock3Form() {
  return ProgrammableClockForm({{.Number = 3}, {1266, 1267}, ApplyClock3Question, ApplyClock3OnceQuestion,
                                ApplyClock3PermanentlyQuestion, /*NeedsAdmin=*/false, /*AfterSscMode=*/Line(NoText)});
}

}  // namespace forms
