/*
 * Sends single question ids through the driver's browser callback and checks the status and value
 * that come back. An Answer holds both, so a refused call, which hands the incoming value back,
 * can be told from one that was handled. Each test builds its own Rig and then changes the board,
 * the variables or the protocols between calls, so the order of its statements matters.
 */
#include "tests/host/rig.h"

namespace fake {
namespace {

using namespace stores;
using Answer = std::pair<EFI_STATUS, UINT8>;

TEST(Callback, LeavesWhatItHasNoHandlerFor) {
  Rig rig;
  for (const EFI_QUESTION_ID id : std::initializer_list<EFI_QUESTION_ID>{50, 10009, 10022, 10113}) {
    EXPECT_EQ(rig.Retrieve(id, 7), 7);
    EXPECT_EQ(rig.Change(id), EFI_SUCCESS);
    EXPECT_EQ(rig.Call(EFI_BROWSER_ACTION_DEFAULT_STANDARD, id, 7), Answer(EFI_UNSUPPORTED, 7));
  }
  for (const UINTN action : {1U, 3U, 4U, 5U, 0x1001U}) {
    EXPECT_EQ(rig.Call(EFI_BROWSER_ACTION{action}, 10018, 1), Answer(EFI_UNSUPPORTED, 1));
  }
  EXPECT_THAT(rig.Writes, testing::IsEmpty());
  EXPECT_FALSE(rig.IsResetHooked());
}

TEST(Callback, AnswersForTheProcessorAndTheHostBridge) {
  Rig rig;
  EXPECT_EQ(rig.Retrieve(10008), 1);

  // The answer loses the low four bits, bits 12 to 15 and the top four bits: 0xF004F651 becomes
  // 0x00040650. Passing UINT32_MAX in shows that all four bytes are written.
  rig.Board.Leaves[{1, 0}].Eax = 0xF004F651;
  EXPECT_EQ(rig.Call<UINT32>(EFI_BROWSER_ACTION_RETRIEVE, 10039, UINT32_MAX).second, 0x40650U);

  EXPECT_EQ(rig.Retrieve(10020), 1);
  // This bit works the other way round from the MSR bit below: setting bit 23 turns the answer
  // from 1 to 0, setting bit 34 turns it from 0 to 1.
  rig.Board.Registers[{0xE00000E4, 4}] = 1 << 23;
  EXPECT_EQ(rig.Retrieve(10020), 0);

  EXPECT_EQ(rig.Retrieve(10053), 0);
  rig.Board.Msrs[0xCE] = UINT64{1} << 34;
  EXPECT_EQ(rig.Retrieve(10053), 1);
}

TEST(Callback, CountsCoresByTheThreadsThatItHasStored) {
  Rig rig;
  EXPECT_EQ(rig.Retrieve(10040), 0);

  Blob expected = rig.Stored(stores::Setup) = Pattern(300);
  expected[29] = 2;
  // Retrieving 10041 also writes its answer to byte 29 of Setup, and 10040 then gives 4 instead of
  // 0. Without the variable, 10041 still answers but must not create one.
  EXPECT_EQ(rig.Retrieve(10041), 2);
  EXPECT_EQ(rig.Stored(stores::Setup), expected);
  EXPECT_EQ(rig.Retrieve(10040), 4);

  rig.Delete(stores::Setup);
  EXPECT_EQ(rig.Retrieve(10041), 2);
  EXPECT_FALSE(rig.Exists(stores::Setup));
}

TEST(Callback, ProbesForAmtAndTheGraphicsTest) {
  Rig rig;
  EXPECT_EQ(rig.Retrieve(10014), 0);
  rig.Install(AmtProbeAltGuid, nullptr);
  EXPECT_EQ(rig.Retrieve(10014), 1);
  Blob probe;
  Put(probe, 0x56, UINT32{0x500});
  // The rig is handed a pointer into the blob, so the later Put must stay within its present size.
  // AmtProbeGuid outranks the alternative that is still installed: 0x500 gives 0 in spite of it.
  rig.Install(AmtProbeGuid, probe.data());
  EXPECT_EQ(rig.Retrieve(10014), 0);
  Put(probe, 0x56, UINT32{0xF4FF});
  EXPECT_EQ(rig.Retrieve(10014), 1);

  rig.Install(GopTestGuid, nullptr);
  EXPECT_EQ(rig.Retrieve(10052), 1);
  rig.Install(GraphicsOutputGuid, nullptr);
  EXPECT_EQ(rig.Retrieve(10052), 1);
  // Only both protocols on one handle give 0. The inner Install returns the handle that the outer
  // one reuses.
  rig.Install(GopTestGuid, nullptr, rig.Install(GraphicsOutputGuid, nullptr));
  EXPECT_EQ(rig.Retrieve(10052), 0);
}

TEST(Callback, TxtFollowsVirtualizationAndLearnsItsCapabilityOnce) {
  Rig rig;
  EXPECT_EQ(rig.Retrieve(10005, 1), 1);
  EXPECT_EQ(rig.Retrieve(10011, 0), 0);
  // The driver remembers the 0 from 10011 and overrides the incoming 1. Seeing a 1 there later
  // does not switch 10005 on by itself.
  EXPECT_EQ(rig.Retrieve(10005, 1), 0);
  rig.Retrieve(10011, 1);
  EXPECT_EQ(rig.Retrieve(10005, 0), 0);

  rig.Stored(stores::Setup)[74] = 1;
  EXPECT_EQ(rig.Retrieve(10012, 0), 1);
  EXPECT_EQ(rig.Retrieve(10012, 0), 0);

  ASSERT_EQ(rig.Unload(), EFI_SUCCESS);  // The next start answers once more.
  rig.Stored(stores::Setup)[74] = 0;
  EXPECT_EQ(rig.Retrieve(10012, 0), 0);
}

TEST(Callback, MirrorsTxtIntoTheBrowsersCopy) {
  Rig rig;
  EXPECT_EQ(rig.Change(10005), EFI_NOT_FOUND);
  EXPECT_FALSE(rig.IsResetHooked());

  Blob expected = rig.BrowserCopy(CpuProtocolSetupVar) = Pattern(189);
  // A failed conversion leaves the browser's copy as it was, yet the change succeeds and the reset
  // is hooked.
  rig.Fail("BlockToConfig");
  EXPECT_EQ(rig.Change(10005), EFI_SUCCESS);
  EXPECT_TRUE(rig.IsResetHooked());

  for (const UINT8 value : Blob{2, 0}) {
    EXPECT_EQ(rig.Change(10005, value), EFI_SUCCESS);
    expected[4] = value != 0;
    EXPECT_EQ(rig.BrowserCopy(CpuProtocolSetupVar), expected);
  }
  EXPECT_THAT(rig.Writes, testing::IsEmpty());
}

TEST(Callback, ClampsTheFlexRatioAndStoresIt) {
  Rig rig;
  EXPECT_EQ(rig.Retrieve(10034, 40), 40);
  EXPECT_EQ(Slice(rig.Stored(CpuPpiSetupVar), 0, 9), (Blob{0, 1, 0, 1, 0, 0, 0, 40, 63}));

  // The lower bound of 8 wins over a smaller maximum: with a maximum of 6, both 7 and 20 become 8.
  const struct {
    UINT8 Max, Value, Expected;
  } cases[] = {{36, 63, 36}, {36, 5, 8}, {36, 20, 20}, {6, 7, 8}, {6, 20, 8}};
  for (const auto& c : cases) {
    Blob expected = Pattern(77);
    expected[8] = c.Max;
    rig.Stored(CpuPpiSetupVar) = expected;
    EXPECT_EQ(rig.Retrieve(10034, c.Value), c.Expected);
    expected[7] = c.Expected;
    EXPECT_EQ(rig.Stored(CpuPpiSetupVar), expected);
  }

  rig.Writes.clear();
  rig.Fail("GetVariable");
  EXPECT_EQ(rig.Call(EFI_BROWSER_ACTION_RETRIEVE, 10034, 99), Answer(EFI_DEVICE_ERROR, 99));
  // Eight bytes still hold the ratio at 7 but no longer its maximum at 8.
  rig.Stored(CpuPpiSetupVar).resize(8);
  EXPECT_EQ(rig.Call(EFI_BROWSER_ACTION_RETRIEVE, 10034, 99), Answer(EFI_BAD_BUFFER_SIZE, 99));
  EXPECT_THAT(rig.Writes, testing::IsEmpty());
}

TEST(Callback, GivesEachBoardVariantItsOwnDefaults) {
  const struct {
    UINT16 Board;
    UINT32 Variant;
    std::map<int, int> Defaults;
  } cases[] = {
      {0x1234, 0x5AB63D4A, {{10106, 5}, {10110, 1}, {10111, 1}, {10112, 1}}},
      {0x4C1D, 0x2B39DF51, {{10114, 1}}},
      {0x4C1D, 0x1BF56B13, {{10115, 0}, {10116, 0}, {10117, 0}, {10118, 0}, {10119, 0}}},
      {0x1234, 0x2B39DF51, {}},
      {0x1234, 0x1BF56B13, {}},
      {0x4C1D, 0, {}},
  };
  Rig rig;
  for (const auto& c : cases) {
    Put(rig.Stored(stores::Setup), 229, c.Board);
    Put(rig.Stored(stores::Setup), 265, c.Variant);
    std::map<int, int> defaults;
    for (EFI_QUESTION_ID id = 10100; id < 10125; ++id) {
      const Answer answer = rig.Call(EFI_BROWSER_ACTION_DEFAULT_STANDARD, id, 0xEE);
      // The odd 0xEE reveals a default that is written without success. Such an answer is recorded
      // as -1, which matches no expected default.
      if (answer != Answer(EFI_UNSUPPORTED, 0xEE)) defaults[id] = answer.first == EFI_SUCCESS ? answer.second : -1;
    }
    EXPECT_EQ(defaults, c.Defaults);
  }
}

}  // namespace
}  // namespace fake
