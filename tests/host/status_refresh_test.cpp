#include "tests/host/rig.h"

namespace fake {
namespace {

using namespace stores;
using testing::Contains;
using testing::Not;

/// Each word of the record holds `tag` in its high byte and its own offset in the low one.
void PutTimingRecord(Blob& hob, UINTN offset, UINT8 tag) {
  for (UINT8 i = 0; i < 0x24; i += 2) Put(hob, offset + i, static_cast<UINT16>(tag << 8 | i));
}

TEST(StatusRefresh, KeepsTheReturnedBlockAndTheStoredCopyApart) {
  Rig rig;
  rig.Stored(stores::Setup) = Pattern(514);
  rig.Stored(SaPpiSetupVar) = Pattern(398);
  rig.Attached.SetHobs(GuidHob(TxtHobGuid, {0, 1, 0, 1, 0, 0, 0}));
  rig.Attached.SpdBytes[0x52] = {{12, 1}, {186, 1}};
  Blob cpuPpi = rig.Extract(CpuPpiSetupVar);
  rig.Board.CpuidCalls = rig.Board.MsrReads = 0;

  Blob returned = Pattern(514);
  returned[22] = 3;   // LAN port
  returned[30] = 1;   // Turbo
  returned[31] = 2;   // Memory profiles
  returned[223] = 0;  // Configurable TDP
  returned[225] = 1;  // Ratio limits
  EXPECT_EQ(rig.Extract(stores::Setup), returned);

  Blob stored = Pattern(514);
  stored[23] = 36;
  stored[74] = 1;
  EXPECT_EQ(rig.Variables.at(KeyOf(stores::Setup.Name, stores::Setup.Guid)), (Variable{stored, 3}));
  cpuPpi[7] = cpuPpi[8] = 36;
  EXPECT_EQ(rig.Variables.at(KeyOf(CpuPpiSetupVar.Name, CpuPpiSetupVar.Guid)), (Variable{cpuPpi, 7}));
  EXPECT_EQ(rig.Stored(SaPpiSetupVar), Pattern(398));

  std::vector<std::u16string> writes{u"CpuPpiSetupVar", u"Setup", u"SaPpiSetupVar"};
  writes.resize(13, u"AdvancedPage");
  EXPECT_EQ(rig.Writes, writes);
  EXPECT_EQ(rig.CountCalls("SmbusExecute"), 12U);
  EXPECT_EQ(rig.Board.CpuidCalls, 2);
  EXPECT_LE(rig.Board.MsrReads, 3);
}

TEST(StatusRefresh, ReadsTheCapabilities) {
  const struct {
    void (*Arrange)(Rig&);
    UINTN Offset;
    UINT8 Expected;
  } cases[] = {
      {[](Rig& r) {
         r.Board.Leaves[{6, 0}] = {};
       },
       30, 0},
      {[](Rig& r) {
         r.Board.Leaves[{6, 0}] = {}, r.Board.Msrs[0x1A0] = UINT64{1} << 38;
       },
       30, 1},
      {[](Rig& r) { r.Board.Msrs[0xCE] = ~(UINT64{1} << 28); }, 225, 0},
      {[](Rig& r) { r.Board.FlashDescriptor[0x4024] = 0xF00; }, 22, 8},
      {[](Rig& r) { r.Board.FlashDescriptor[0x4024] = ~0x800U; }, 22, 0},
      {[](Rig& r) { r.Board.SetDescriptorValid(false); }, 22, 0},
      {[](Rig& r) {
         r.Attached.SpdBytes = {{0x50, {{12, 9}}}, {0x51, {{12, 9}, {186, 9}, {221, 9}}}};
       },
       31, 1},
      {[](Rig& r) {
         r.Attached.SpdBytes = {{0x50, {}}, {0x53, {{12, 9}, {221, 9}}}};
       },
       31, 2},
      {[](Rig& r) { r.Attached.SpdBytes[0x51][12] = 9; }, 31, 1},
      {[](Rig& r) { r.Remove(SmbusGuid); }, 31, 3},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.Stored(stores::Setup) = Pattern(514);
    c.Arrange(rig);
    EXPECT_EQ(rig.Extract(stores::Setup).at(c.Offset), c.Expected) << &c - cases;
  }
}

TEST(StatusRefresh, FindsTxtOnlyWithProcessorTpmAndHandOffBlock) {
  const Blob capable = GuidHob(TxtHobGuid, {0, 0, 0, 0, 0, 0, 5});
  const struct {
    Blob Hobs;
    UINT8 Expected;
    UINT32 Features = 1 << 6;
    UINT8 Tpm = 0;
  } cases[] = {
      {Pack(UINT16{1}, UINT16{8}, UINT32{0}) + GuidHob(TimingHobGuid, {}) + capable, 1},
      {capable, 0, ~(1U << 6)},
      {capable, 0, 1 << 6, 0xFF},
      {GuidHob(TxtHobGuid, {0, 2, 0, 1, 0, 0, 0}) + capable, 0},
      {GuidHob(TxtHobGuid, {0, 1, 0, 0, 0, 0, 0}), 0},
      {GuidHob(TxtHobGuid, {0, 1, 0, 1, 0, 0}), 0},
      {Pack(UINT16{1}, UINT16{0}, UINT32{0}) + capable, 0},
      {Pack(UINT16{4}, UINT16{8}, UINT32{0}) + capable, 0},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.Stored(stores::Setup)[74] = 0xEE;
    rig.Attached.SetHobs(c.Hobs);
    rig.Board.Leaves[{1, 0}].Ecx = c.Features;
    rig.Board.SetTpmAccess(c.Tpm);
    rig.Extract(stores::Setup);
    EXPECT_EQ(rig.Stored(stores::Setup)[74], c.Expected) << &c - cases;
  }
}

TEST(StatusRefresh, TakesTheFlexRatioFromTheProcessorOnlyWhileThereIsNone) {
  Rig rig;
  for (const auto& [ratio, expected] : {std::pair{63, Blob{36, 36, 36}}, {0, {36, 36, 36}}, {40, {40, 50, 0}}}) {
    rig.Stored(CpuPpiSetupVar)[7] = static_cast<UINT8>(ratio);
    rig.Stored(CpuPpiSetupVar)[8] = 50;
    rig.Stored(stores::Setup)[23] = 0;
    rig.Extract(stores::Setup);
    EXPECT_EQ(Slice(rig.Stored(CpuPpiSetupVar), 7, 2) + Slice(rig.Stored(stores::Setup), 23, 1), expected);
  }
}

TEST(StatusRefresh, CopiesTheTimingsOfTheLastPopulatedDimm) {
  const struct {
    std::vector<UINTN> Records;  // The last one listed has to win.
    UINTN HobSize = 9132;
  } cases[] = {
      {{7111}},
      {{4040, 7111}},
      {{7111, 7111 + 1354}},
      {{7111 + 631, 7111 + 1354, 4040 + 1078 + 46}},
      {{4040 + 1078 + 46, 7111 + 1354 + 631}},
      {{7111}, 9131},
  };
  for (const auto& c : cases) {
    Rig rig;
    Blob hob(c.HobSize);
    UINT8 tag = 0;
    for (const UINTN offset : c.Records) PutTimingRecord(hob, offset, ++tag);
    rig.Attached.SetHobs(GuidHob(TimingHobGuid, hob));
    Blob expected = rig.Stored(SaPpiSetupVar) = Pattern(398);
    rig.Extract(stores::Setup);

    const std::pair<UINTN, UINT8> copies[] = {{67, 0x00}, {69, 0x0A}, {71, 0x14}, {73, 0x06}, {77, 0x20}, {79, 0x0E},
                                              {81, 0x18}, {83, 0x22}, {85, 0x1E}, {87, 0x08}, {89, 0x04}};
    for (const auto& [to, from] : copies) {
      if (c.HobSize == 9132) Put(expected, to, static_cast<UINT16>(tag << 8 | from));
    }
    EXPECT_EQ(rig.Stored(SaPpiSetupVar), expected) << &c - cases;
  }
}

TEST(StatusRefresh, LeavesVariablesOfTheWrongSizeAlone) {
  Rig rig;
  rig.Stored(stores::Setup) = Pattern(31);
  rig.Stored(CpuPpiSetupVar) = Blob(8);
  rig.Stored(SaPpiSetupVar) = Blob(90);
  EXPECT_EQ(rig.Extract(stores::Setup, 31).at(30), 1);
  EXPECT_EQ(rig.Stored(stores::Setup), Pattern(31));
  EXPECT_THAT(rig.Writes, testing::AllOf(Not(Contains(u"CpuPpiSetupVar")), Not(Contains(u"SaPpiSetupVar"))));

  rig.Stored(stores::Setup) = Pattern(600);
  rig.Delete(SaPpiSetupVar);
  EXPECT_EQ(rig.Extract(stores::Setup, 600).at(225), 1);
  EXPECT_EQ(rig.Stored(stores::Setup), Pattern(600));
  EXPECT_FALSE(rig.Exists(SaPpiSetupVar));
}

}  // namespace
}  // namespace fake
