/*
 * Replaces the popup and clock-settings protocols with tables of plain functions, and checks what
 * the driver asks, applies and shows when a clock question changes. These functions take their
 * answers from gScript and append to gLog. Apply sets the script, sends the change and empties the
 * log, so every run is judged by its own entries.
 */
#include "tests/host/rig.h"

namespace fake {
namespace {

using Log = std::vector<std::u16string>;

/// How the user and the clock-settings protocol answer.
struct Script {
  UINT32 Answer = 2;
  UINT8 Count = 8;
  UINT32 Mask = 0x0C;
  int FailingMember = -1;
};

Script gScript;
Log gLog;

std::u16string Applied(int index) { return u"apply " + std::u16string(1, static_cast<CHAR16>(u'0' + index)); }

// Tables by position, as the other side knows them.
UINT32 Ask(void* a, void* b, UINT32 count, const CHAR16** lines, UINT32 c, UINT32 d) {
  EXPECT_TRUE(a == nullptr && b == nullptr && count == 1 && c == 2 && d == 6);
  gLog.push_back(u"ask " + std::u16string{lines[0]});
  return gScript.Answer;
}
void Show(void*, void*, UINT32, const CHAR16** lines) { gLog.push_back(u"show " + std::u16string{lines[0]}); }
// Four empty slots of 8 bytes put Ask at offset 32 and Show at offset 40.
const Blob Popup = Blob(4 * 8) + Pack(&Ask, &Show);

void Member0(void* record, UINT8* count, UINT32* error) {
  // The driver must pass a record of at least 256 bytes, or this overwrites its memory.
  std::memset(record, 0xEE, 256);
  *count = gScript.Count;
  *error = gScript.FailingMember == 0 ? 5 : 0;
}
void Member1(UINTN zero, UINT32* mask, UINT32* error) {
  EXPECT_EQ(zero, 0U);
  *mask = gScript.Mask;
  *error = gScript.FailingMember == 1;
}
void Member8(UINT8 index, UINT32* error) {
  gLog.push_back(Applied(index));
  *error = gScript.FailingMember == 8;
}
const Blob Clocks = Pack(&Member0, &Member1) + Blob(6 * 8) + Pack(&Member8);

class ClockAction : public testing::Test {
 protected:
  ClockAction() {
    rig.Access();
    rig.Install(PopupGuid, Popup.data());
    rig.Install(ClockSettingsGuid, Clocks.data());
  }

  Log Apply(const Script& script, EFI_QUESTION_ID id = 10021) {
    gScript = script;
    EXPECT_EQ(rig.Change(id), EFI_SUCCESS);
    return std::exchange(gLog, {});
  }

  Rig rig;
  const std::u16string ask = u"ask Are you sure?";
  const std::u16string success = u"show Apply Successfully! Press ENTER to continue.";
  const std::u16string aborted = u"show Apply aborted.";
};

TEST_F(ClockAction, AppliesTheFirstClockOfTheMaskAndReportsTheTruth) {
  // The lowest set bit of the mask is taken, but the search ends at the count: 0x0C gives clock 2,
  // while 0x10 with a count of 3 gives 3. A failure of member 0 ends the action without a closing
  // message.
  const std::pair<Script, Log> cases[] = {
      {{}, {ask, Applied(2), success}},
      {{.Count = 3, .Mask = 0x10}, {ask, Applied(3), success}},
      {{.Count = 0}, {ask, Applied(0), success}},
      {{.Count = 200, .Mask = 0}, {ask, Applied(200), success}},
      {{.Answer = 1}, {ask, aborted}},
      {{.FailingMember = 0}, {ask}},
      {{.FailingMember = 1}, {ask, aborted}},
      {{.FailingMember = 8}, {ask, Applied(2), aborted}},
  };
  for (const auto& [script, expected] : cases) EXPECT_EQ(Apply(script), expected);
  EXPECT_EQ(Apply({}, 10024), cases[0].second);
  EXPECT_EQ(Apply({}, 10013), Log{});  // A setting that needs a reset applies no clock.
}

TEST_F(ClockAction, SpeaksThePlatformsLanguageElseEnglishElseNothing) {
  rig.SetPlatformLanguage("fr-FR");
  EXPECT_EQ(Apply({.Answer = 0}), (Log{u"ask " + rig.Hii.Text(1311, "fr-FR").value(), aborted}));

  // With the first three allocations failing, both texts are empty, yet both popups still appear.
  for (int skip = 0; skip < 3; ++skip) rig.Fail("AllocatePool", EFI_OUT_OF_RESOURCES, skip);
  EXPECT_EQ(Apply({.Answer = 0}), (Log{u"ask ", u"show "}));
}

TEST_F(ClockAction, ShowsNothingWithoutWhatItNeeds) {
  rig.Fail("LocateProtocol");
  EXPECT_EQ(Apply({}), Log{});
  rig.Fail("GetVariable");
  EXPECT_EQ(Apply({}), Log{});

  rig.Remove(PopupGuid);  // This one has been found by now, and is kept.
  EXPECT_EQ(Apply({}).size(), 3U);
  rig.Remove(ClockSettingsGuid);
  // The clock protocol is looked up anew for each action, and its absence is noticed before the
  // user is asked.
  EXPECT_EQ(Apply({}), Log{});
}

}  // namespace
}  // namespace fake
