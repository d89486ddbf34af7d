// The built packages and default images, as the firmware receives them.
#include <algorithm>
#include <set>

#include "tests/fake/package_decoder.h"
#include "tests/host/rig.h"

namespace fake {
namespace {

using namespace ifr;

class Formset : public testing::Test {
 protected:
  Formset() {
    rig.Start();
    packages = SplitPackageList(rig.Hii.PackageList);
    opcodes = SplitOpcodes(packages.at(6));
  }

  Rig rig;
  std::vector<Blob> packages;
  std::vector<Blob> opcodes;
};

TEST_F(Formset, HasItsOpcodesAtTheirLengthsInOneScope) {
  std::map<std::pair<UINT8, UINTN>, int> counts;
  int depth = 0;
  for (const Blob& op : opcodes) {
    ++counts[{op[0], op.size()}];
    if (op[0] == Form) {
      EXPECT_EQ(depth, 1);
    }
    depth += (op[1] >> 7) - (op[0] == End);
    EXPECT_EQ(depth == 0, &op == &opcodes.back());
  }
  const std::map<std::pair<UINT8, UINTN>, int> expected{
      {{FormSet, 39}, 1}, {{Guid, 21}, 2},      {{DefaultStore, 6}, 2}, {{VarStoreEfi, 24}, 6}, {{Form, 6}, 60},
      {{OneOf, 38}, 885}, {{Numeric, 38}, 150}, {{String, 16}, 37},     {{Ref, 15}, 41},        {{Ref, 33}, 5},
      {{Action, 15}, 6},  {{Text, 8}, 167},     {{Subtitle, 7}, 1},     {{Option, 28}, 1958},   {{Default, 27}, 2014},
  };
  EXPECT_THAT(counts, testing::IsSupersetOf(expected));
  EXPECT_LE(packages[6].size(), 169762U);
}

TEST_F(Formset, DeclaresTheStoresThatOtherFirmwareKnows) {
  std::vector<std::tuple<std::string, int, EFI_GUID>> declared;
  for (const Blob& op : opcodes) {
    if (op[0] != VarStoreOp) continue;
    declared.emplace_back(reinterpret_cast<const char*>(&op[22]), Get<UINT16>(op, 20), Get<EFI_GUID>(op, 2));
    EXPECT_EQ(Get<UINT16>(op, 18), declared.size());
  }
  const decltype(declared) expected{
      {"Setup", 514, "4DFBBAAB-1392-4FDE-ABB8-C41CC5AD7D5D"_guid},
      {"System", 69, "E947FCF9-DD01-4965-B808-32A7B6815657"_guid},
      {"IccString", 820, "C1E2774B-9ED4-4103-AEFA-33B8149ECCF6"_guid},
      {"Sch311x", 28, "5ADC4707-5065-4623-BBA6-6BA6E4B1C3A0"_guid},
      {"MeSetup", 18, "FB7B1DE3-295B-433C-95A2-091FE3218BF9"_guid},
      {"AmtSetup", 49, "4B9F56BE-F68E-4BBC-9BAB-CDF600F52D30"_guid},
      {"CpuProtocolSetupVar", 189, "7D4ADCE1-930D-40C7-9CD2-6D2148413DC7"_guid},
      {"CpuPpiSetupVar", 77, "D1B99F1A-084B-49C3-B88E-378ABEFA118B"_guid},
      {"AcpiProtocolSetupVar", 102, "1054354B-B543-4DFE-558B-A7AD6351C9D8"_guid},
      {"SaProtocolSetupVar", 84, "34F73D4D-963E-4C65-B3B3-515E720175D6"_guid},
      {"SaPpiSetupVar", 398, "7DA81437-866B-4143-8E08-A25C6EF0FA5B"_guid},
      {"PchPolicyVar", 1479, "E274D08E-69B6-4497-A4EB-D39C4B2F9FCB"_guid},
  };
  EXPECT_EQ(declared, expected);

  std::vector<EFI_GUID> efiStores;
  for (const Blob& op : opcodes) {
    if (op[0] == VarStoreEfi) efiStores.push_back(Get<EFI_GUID>(op, 4));
  }
  EXPECT_EQ(efiStores, std::vector(AdvancedPageGuids.begin() + 4, AdvancedPageGuids.end()));
}

TEST_F(Formset, NumbersItsQuestionsWithoutGaps) {
  std::set<UINT16> ids;
  std::map<int, int> flagCounts;
  UINT16 numbered = 0;
  for (const Blob& op : opcodes) {
    if (!IsQuestion(op)) continue;
    const auto id = Get<UINT16>(op, 6);
    ids.insert(id);
    ++flagCounts[op[12]];
    if (id < 10000) {
      EXPECT_EQ(id, ++numbered);
    } else {
      EXPECT_EQ(op[12], 0x04) << id;
    }
  }
  EXPECT_EQ(numbered, 1084);
  EXPECT_EQ(ids.size(), 1124U);
  EXPECT_EQ(flagCounts, (std::map<int, int>{{0x00, 991}, {0x01, 37}, {0x04, 95}, {0x10, 1}}));
  for (const Blob& op : opcodes) EXPECT_TRUE(op[0] != QuestionRef || ids.contains(Get<UINT16>(op, 2)));
}

TEST_F(Formset, Reaches25FormsFromTheRoot) {
  std::map<UINT16, std::vector<UINT16>> gotos;
  std::vector<std::pair<EFI_GUID, int>> foreignForms;
  UINT16 form = 0;
  for (const Blob& op : opcodes) {
    if (op[0] == Form) form = Get<UINT16>(op, 2);
    if (op[0] == Ref && op.size() == 15) gotos[form].push_back(Get<UINT16>(op, 13));
    if (op[0] == Ref && op.size() == 33) foreignForms.emplace_back(Get<EFI_GUID>(op, 17), Get<UINT16>(op, 13));
  }
  std::set<UINT16> reached;
  for (std::vector<UINT16> open{1}; !open.empty();) {
    const UINT16 next = open.back();
    open.pop_back();
    if (reached.insert(next).second) open.insert(open.end(), gotos[next].begin(), gotos[next].end());
  }
  EXPECT_THAT(reached, testing::ElementsAreArray({1,  3,  4,  5,  15, 16, 17, 19,  20,  23,  24,  29, 33,
                                                  34, 42, 47, 51, 55, 84, 90, 101, 102, 104, 111, 112}));

  constexpr EFI_GUID MeAmt = "C878027A-4FBC-44E1-A328-D1AFFBC8088C"_guid;
  constexpr EFI_GUID EventLog = "BD09F7F6-6DEB-4ADB-9F19-C9E4682BFCB4"_guid;
  constexpr EFI_GUID Igd = "031EA1A2-09F7-43F5-ADF3-E907E5AD112E"_guid;
  EXPECT_EQ(foreignForms, (decltype(foreignForms){{MeAmt, 2}, {MeAmt, 3}, {MeAmt, 1}, {EventLog, 1}, {Igd, 1}}));
}

TEST_F(Formset, HasCompleteEnglishAndFivePartialTranslations) {
  const std::pair<std::string, std::u16string> languages[] = {
      {"en-US", u"English"}, {"fr-FR", u"Français"},  {"ja-JP", u"日本語"},
      {"ko-KR", u"한국말"},  {"zh-CHT", u"繁體中文"}, {"zh-CHS", u"简体中文"},
  };
  const auto english = DecodeStrings(packages[0]);
  EXPECT_EQ(english.size(), 1803U);
  for (UINTN i = 0; const auto& [code, name] : languages) {
    SCOPED_TRACE(code);
    const Blob& package = packages[i++];
    const auto strings = DecodeStrings(package);
    EXPECT_EQ(LanguageOf(package), code);
    EXPECT_EQ(Get<UINT32>(package, 4), 47 + code.size());
    EXPECT_EQ(strings.at(1), name);
    EXPECT_EQ(strings.rbegin()->first, 1803);
    for (UINT16 id = 778; id <= 783; ++id) EXPECT_EQ(strings.at(id), u"");
    if (code == "en-US") continue;

    EXPECT_THAT(strings.size(), testing::AllOf(testing::Ge(500U), testing::Le(710U)));
    for (const UINT16 id : std::initializer_list<UINT16>{36, 37, 41, 43, 54, 58, 180, 1063, 1240, 1311}) {
      EXPECT_NE(strings.at(id), english.at(id)) << id;
    }
    for (UINT16 id = 1462; id <= 1495; ++id) EXPECT_FALSE(strings.contains(id)) << id;
    EXPECT_EQ(strings.contains(1313) || strings.contains(1345), code != "fr-FR");
  }
}

TEST_F(Formset, DefaultImagesHoldTheirValues) {
  using namespace stores;
  const std::pair<const VarStore*, int> nonZeroBytes[] = {
      {&CpuPpiSetupVar, 11},
      {&CpuProtocolSetupVar, 56},
      {&AcpiProtocolSetupVar, 44},
      {&SaPpiSetupVar, 129},
      {&SaProtocolSetupVar, 24},
      {&PchPolicyVar, 368},
      {&AmtSetup, 5},
      {&MeSetup, 4},
  };
  for (const auto& [store, expected] : nonZeroBytes) {
    EXPECT_EQ(store->Size - std::ranges::count(rig.Extract(*store), 0), expected) << store->Size;
  }
  // The standard and not the manufacturing default; an exception; a value outside the options; an outside field.
  EXPECT_EQ(rig.Extract(PchPolicyVar).at(675), 2);
  EXPECT_EQ(Get<UINT32>(rig.Extract(SaPpiSetupVar), 13), 0xFED80000);
  EXPECT_EQ(Get<UINT32>(rig.Extract(PchPolicyVar), 1006), 0xFED00000);
  EXPECT_EQ(Get<UINT16>(rig.Extract(PchPolicyVar), 417 + 24), 0x1003);
}

}  // namespace
}  // namespace fake
