#include <zlib.h>

#include "core/outside_protocols.h"
#include "tests/host/rig.h"

namespace fake {
namespace {

bool HasRightCrc(EFI_RUNTIME_SERVICES table) {
  const UINT32 stated = std::exchange(table.Hdr.CRC32, 0);
  return stated == crc32(0, Pack(table).data(), sizeof table);
}

TEST(ResetHook, IsArmedByEachSettingThatNeedsIt) {
  for (const int id : {10013, 10016, 10017, 10018, 10042, 10043, 10044, 10054}) {
    Rig rig;
    EXPECT_EQ(rig.Change(static_cast<EFI_QUESTION_ID>(id)), EFI_SUCCESS);
    EXPECT_TRUE(rig.IsResetHooked()) << id;
  }
}

TEST(ResetHook, HandsEveryResetToTheOverrideIfThereIsOne) {
  Rig rig;
  rig.Change(10013);
  rig.Change(10016);
  int data = 0;
  rig.Runtime.ResetSystem(EfiResetWarm, EFI_ABORTED, sizeof data, &data);
  EXPECT_EQ(rig.Resets, (std::vector<ResetRequest>{{EfiResetWarm, EFI_ABORTED, sizeof data, &data}}));

  struct Recorder : ResetOverrideProtocol {
    std::vector<UINTN> Kinds{};
  } recorder{{[](ResetOverrideProtocol* self, UINTN kind) { static_cast<Recorder*>(self)->Kinds.push_back(kind); }}};
  rig.Install(ResetOverrideGuid, &recorder);
  rig.Runtime.ResetSystem(EfiResetCold, EFI_SUCCESS, 0, nullptr);
  rig.Runtime.ResetSystem(EfiResetShutdown, EFI_SUCCESS, 0, nullptr);
  EXPECT_THAT(recorder.Kinds, testing::ElementsAre(4, 4));
  EXPECT_EQ(rig.Resets.size(), 1U);
}

TEST(ResetHook, NeverOutlivesTheDriver) {
  Rig rig;
  rig.Access();
  rig.Fail("CreateEvent");
  rig.Change(10013);
  EXPECT_FALSE(rig.IsResetHooked());

  rig.Change(10013);
  EXPECT_TRUE(rig.IsResetHooked());
  EXPECT_TRUE(HasRightCrc(rig.Runtime));
  EXPECT_EQ(rig.Unload(), EFI_ACCESS_DENIED);

  rig.ExitBootServices();
  EXPECT_FALSE(rig.IsResetHooked());
  EXPECT_TRUE(HasRightCrc(rig.Runtime));
}

}  // namespace
}  // namespace fake
