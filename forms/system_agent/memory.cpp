// The memory controller and the DIMM timings.
#include "forms/system_agent/system_agent.h"

namespace forms {
namespace {

constexpr auto DimmProfile = SaPpiSetupVar.Byte(66);
constexpr auto MaxTolud = SaPpiSetupVar.Byte(65);

/// The status refresh overwrites the timings with those of the installed modules.
Rows TimingRows() {
  const Label profileLabel{{520, "DIMM Profile"},
                           {521, "Select where the memory timings come from: the module's standard values, your "
                                 "own, or one of its XMP profiles."}};
  const Question profile =
      OneOf(profileLabel, DimmProfile,
            {{0, "Default profile"}, {1, "Custom profile"}, {2, "XMP profile 1"}})
          .Range(0, 3).Default(0).Callback(DimmProfileQuestion);
  return {
      Hidden(AdminOnly({
          profile,
          OneOf(profileLabel, DimmProfile,
                {{0, "Default profile"}, {1, "Custom profile"}, {2, "XMP profile 1"}, {3, "XMP profile 2"}})
              .Default(0).Callback(DimmProfileXmp2Question),
      })),
      SuppressIf(profile != 1, AdminOnly({
          Numeric({526, "  tCL"},
                  {527, "CAS latency: the clocks from a read command to the first data."},
                  fields::DimmTcl, {5, 10, 1}).Default(6),
          Numeric({528, "  tRCD"},
                  {529, "The clocks from opening a row to a read or write command."},
                  fields::DimmTrcd, {1, 38, 1}).Default(8),
          Numeric({530, "  tRP"},
                  {531, "The clocks from closing a row to opening the next one in the same bank."},
                  fields::DimmTrp, {1, 38, 1}).Default(8),
          Numeric({532, "  tRAS"},
                  {533, "The least number of clocks for which a row stays open."},
                  fields::DimmTras, {0, 586, 1}).Default(20),
          Numeric({534, "  tWR"},
                  {535, "Write recovery time: the clocks from the end of a write to closing the row."},
                  fields::DimmTwr, {1, 38, 1}).Default(9),
          Numeric({536, "  tRFC"},
                  {537, "The clocks from a refresh command to the next command."},
                  fields::DimmTrfc, {1, 9363, 1}).Default(60),
          Numeric({538, "  tRRD"},
                  {539, "The clocks between opening rows in two different banks."},
                  fields::DimmTrrd, {1, 38, 1}).Default(5),
          Numeric({540, "  tWTR"},
                  {541, "The clocks from the end of a write to a read command."},
                  fields::DimmTwtr, {1, 38, 1}).Default(5),
          Numeric({542, "  tRTP"},
                  {543, "The clocks from a read command to closing the row."},
                  fields::DimmTrtp, {1, 38, 1}).Default(5),
          Numeric({544, "  tRC"},
                  {545, "The clocks between opening two rows in the same bank."},
                  fields::DimmTrc, {1, 586, 1}).Default(28),
          Numeric({546, "  tFAW"},
                  {547, "The window, in clocks, within which at most four rows may be opened."},
                  fields::DimmTfaw, {1, 586, 1}).Default(21),
      })),
  };
}

}  // namespace

Form MemoryForm() {
  const Options channelStates{{0, "Enabled"}, {1, "Disabled"}};
  const Label fastBoot{{579, "MRC FastBoot"},
                       {580, "Enable/Disable MRC FastBoot. Generally, this option only takes effect when doing cold "
                             "boots/resets."}};
  return {MemoryPage, {
      Hidden(Carrier(SaPpiSetupVar.Byte(62)).Default(1)),
      AdminOnly({
          OneOf({548, "Memory Frequency Limitation"},
                {549, "Select maximum Memory Frequency in MHz."},
                SaPpiSetupVar.Word(63),
                {{0, "Auto"}, {1067, "1067"}, {1333, "1333"}, {1600, "1600"}, {1867, "1867"}, {2133, "2133"},
                 {2400, "2400"}, {2667, "2667"}}).Range(0, 65535).Default(0),
          OneOf({557, "Select maximum TOLUD"},
                {558, "Select maximum value of TOLUD (Top Of Low Usable DRAM, i.e. Top of Memory below 4G).\r\n\r\n"
                      "Address space between TOLUD and 4G is used for MMIO and other system usage.\r\n\r\n"
                      "If large requests of MMIO below 4G must be fulfilled, TOLUD must be decreased until all "
                      "requests fit between TOLUD and 4G."},
                MaxTolud,
                {{0, "Dynamic"}, {13, "512 MB"}, {12, "768 MB"}, {1, "1 GB"}, {2, "1.25 GB"}, {3, "1.5 GB"},
                 {4, "1.75 GB"}, {5, "2 GB"}, {6, "2.25 GB"}, {7, "2.5 GB"}, {8, "2.75 GB"}, {9, "3 GB"},
                 {10, "3.25 GB"}}).Range(0, 14).Default(0).Callback(MaxToludQuestion),
      }),
      Hidden({
          OneOf({571, "NMode Support"},
                {572, "Select the memory command rate. 1N is faster, 2N is more tolerant of heavily loaded channels."},
                SaPpiSetupVar.Byte(75), {{0, "Auto"}, {1, "1N Mode"}, {2, "2N Mode"}}).Default(0),
          Switch({575, "Memory Scrambler"},
                 {576, "Scramble the data on the memory bus to reduce electrical noise."},
                 SaPpiSetupVar.Byte(76)).Default(1),
          Carrier(SaPpiSetupVar.Word(91)).Range(0, 255).Default(0),
          Carrier(SaPpiSetupVar.Word(93)).Range(0, 255).Default(0),
      }),
      AdminOnly({
          OneOf({719, "Memory Channel A"},
                {720, "Control Memory Channel A.\r\n\r\n"
                      "Memory Channel A is mapped to on-board memory (Memory Down) on Zelvik RQ4-TALON.\r\n\r\n"
                      "Note: If both Memory channels are set to Disabled, this setting is ignored!"},
                SaPpiSetupVar.Byte(100), channelStates).Default(0),
          OneOf({721, "Memory Channel B"},
                {722, "Control Memory Channel B.\r\n\r\n"
                      "Memory Channel B is mapped to the SO-DIMM on Zelvik RQ4-TALON.\r\n\r\n"
                      "Note: If both Memory channels are set to Disabled, this setting is ignored!"},
                SaPpiSetupVar.Byte(101), channelStates).Default(0),
      }),
      Hidden({
          Switch({581, "Memory Remap"},
                 {582, "Move the memory that is hidden by the MMIO range to above 4 GB, so that it can be used."},
                 SaPpiSetupVar.Boolean(102)).Default(1),
          CarrierWithOptions(SaPpiSetupVar.Byte(103), {{0, "Disabled"}, {1, "Enabled"}}).Range(0, 5).Default(0),
          Carrier(SaPpiSetupVar.Byte(104)).Default(1),
          Carrier(SaPpiSetupVar.Byte(105)).Default(0),
          Carrier(SaPpiSetupVar.Byte(106)).Default(4),
          Carrier(SaPpiSetupVar.Byte(107)).Default(12),
          Carrier(SaPpiSetupVar.Word(131)).Range(0, 255).Default(0),
          Carrier(SaPpiSetupVar.Dword(133)).Default(0),
      }),
      SuppressIf(Constant(0) == 0, AdminOnly({
          Switch({577, "Rank Margin Tool"},
                 {578, "Measure the timing and voltage margins of each memory rank during training. This slows the "
                       "start."},
                 SaPpiSetupVar.Byte(129)).Default(0),
      })),
      Hidden({
          Carrier(SaPpiSetupVar.Byte(138)).Default(2),
          Carrier(SaPpiSetupVar.Byte(139)).Default(0),
          Carrier(SaPpiSetupVar.Byte(140)).Default(0),
      }),
      AdminOnly(Switch(fastBoot, SaPpiSetupVar.Byte(141)).Default(1)),
      Hidden({
          Carrier(SaPpiSetupVar.Boolean(142)).Default(0),
          Carrier(SaPpiSetupVar.Byte(143)).Default(0),
          Carrier(SaPpiSetupVar.Byte(144)).Default(0),
          Carrier(SaPpiSetupVar.Byte(145)).Default(1),
          Carrier(SaPpiSetupVar.Byte(146)).Default(255),
          Carrier(SaPpiSetupVar.Byte(147)).Default(128),
          Carrier(SaPpiSetupVar.Byte(148)).Range(0, 1).Default(1),
          Carrier(SaPpiSetupVar.Byte(149)).Range(0, 1).Default(1),
          Carrier(SaPpiSetupVar.Byte(150)).Range(0, 1).Default(1),
          Carrier(SaPpiSetupVar.Byte(151)).Default(7),
          Carrier(SaPpiSetupVar.Byte(152)).Range(0, 1).Default(0),
          Carrier(SaPpiSetupVar.Byte(159)).Range(0, 2).Default(2),
          Carrier(SaPpiSetupVar.Word(160)).Default(0x30CE),
          Carrier(SaPpiSetupVar.Byte(162)).Default(1),
      }),
      WideSpacer(),
      Hidden({
          Carrier(SaProtocolSetupVar.Byte(26)).Default(0xA0),
          Carrier(SaProtocolSetupVar.Byte(27)).Default(0xA2),
          Carrier(SaProtocolSetupVar.Byte(28)).Default(0xA4),
          Carrier(SaProtocolSetupVar.Byte(29)).Default(0xA6),
          Carrier(SaProtocolSetupVar.Byte(30)).Default(1),
          Carrier(SaProtocolSetupVar.Byte(31)).Default(1),
          Carrier(SaProtocolSetupVar.Byte(33)).Default(0),
          OneOf(fastBoot, SaProtocolSetupVar.Byte(34), {}).Default(0),
          Carrier(fields::MemoryProfileCount).Range(0, 3).Default(1),
      }),
      TimingRows(),
  }};
}

}  // namespace forms
