#include "core/setup_page_record.h"
#include "tests/fake/package_decoder.h"
#include "tests/host/rig.h"

namespace fake {
namespace {

TEST(StartUp, PublishesThePageOnOneHandleAndKeepsOnly48Bytes) {
  Rig rig;
  const UINT64 serial = rig.MonotonicCount;
  ASSERT_EQ(rig.Start(), EFI_SUCCESS);

  const Blob& list = rig.Hii.PackageList;
  EXPECT_EQ(Get<EFI_GUID>(list, 0), "78D3BC87-78A3-4996-B813-1844050889F7"_guid);
  Blob types;
  for (const Blob& package : SplitPackageList(list)) types.push_back(package[3]);
  EXPECT_EQ(types, (Blob{4, 4, 4, 4, 4, 4, 2, 0xDF}));

  const auto& protocols = static_cast<Handle*>(rig.Hii.DriverHandle)->Protocols;
  EXPECT_TRUE(protocols.contains(Pack(EFI_HII_CONFIG_ACCESS_PROTOCOL::Guid)));
  EXPECT_EQ(Copy(protocols.at(Pack(EFI_DEVICE_PATH_PROTOCOL::Guid)), 32),
            (Blob{1, 4, 28, 0} + Pack("EF9FC172-A1B2-4693-B327-6D32FC416042"_guid, serial) + EndOfPath()));
  EXPECT_EQ(Copy(protocols.at(Pack("821D8B77-246D-4E96-8E10-3467D56AB1BA"_guid)), 16),
            Pack(UINT32{16}, UINT16{36}, UINT16{0}, rig.Hii.Handle()));
  EXPECT_THAT(rig.Pool, testing::UnorderedElementsAre(testing::Pair(testing::_, 32), testing::Pair(testing::_, 16)));

  ASSERT_EQ(rig.Events.size(), 1U);
  EXPECT_EQ(rig.Events.front().Tpl, TPL_CALLBACK);
  EXPECT_THAT(rig.Writes, testing::IsEmpty());
}

TEST(StartUp, ReportsWhatEndsIt) {
  const struct {
    const char* Service;
    int Skip;
    EFI_STATUS Expected;
    UINTN PoolBlocksLeft;
  } cases[] = {
      {"LocateProtocol", 0, EFI_DEVICE_ERROR, 0},
      {"LocateProtocol", 1, EFI_DEVICE_ERROR, 0},
      {"AllocatePool", 0, EFI_OUT_OF_RESOURCES, 0},
      {"AllocatePool", 1, EFI_OUT_OF_RESOURCES, 0},
      {"InstallProtocolInterface", 0, EFI_DEVICE_ERROR, 0},
      {"NewPackageList", 0, EFI_DEVICE_ERROR, 1},            // The device path stays.
      {"InstallProtocolInterface", 2, EFI_DEVICE_ERROR, 0},  // The page record: everything is taken back.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Service << " " << c.Skip);
    Rig rig;
    rig.Fail(c.Service, EFI_DEVICE_ERROR, c.Skip);
    EXPECT_EQ(rig.Start(), c.Expected);
    EXPECT_EQ(rig.Pool.size(), c.PoolBlocksLeft);
    EXPECT_TRUE(rig.Hii.PackageList.empty());
  }
}

TEST(StartUp, TriesASecondWayToInstallConfigAccess) {
  constexpr EFI_STATUS Warning = 1;
  const struct {
    EFI_STATUS First, Second, Expected;
  } cases[] = {
      {EFI_DEVICE_ERROR, EFI_SUCCESS, EFI_SUCCESS},
      {EFI_DEVICE_ERROR, EFI_ACCESS_DENIED, EFI_ACCESS_DENIED},
      {Warning, EFI_SUCCESS, EFI_SUCCESS},  // Installed by the first call, so the second refuses.
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.Fail("InstallProtocolInterface", c.First, 1);
    rig.Fail("InstallMultipleProtocolInterfaces", c.Second);
    EXPECT_EQ(rig.Start(), c.Expected);
    EXPECT_EQ(rig.CountCalls("InstallMultipleProtocolInterfaces"), 1U);
  }
}

TEST(StartUp, StaysLoadedIfItCanNeitherFinishNorWithdraw) {
  Rig rig;
  rig.Fail("InstallProtocolInterface", EFI_DEVICE_ERROR, 2);
  rig.Fail("UninstallMultipleProtocolInterfaces");
  EXPECT_EQ(rig.Start(), EFI_WARN_DELETE_FAILURE);
  EXPECT_EQ(rig.Unload(), EFI_SUCCESS);
}

TEST(Unload, TakesBackEverythingOrNothing) {
  Rig rig;
  ASSERT_EQ(rig.Start(), EFI_SUCCESS);
  rig.Fail("UninstallMultipleProtocolInterfaces", EFI_ACCESS_DENIED);
  EXPECT_EQ(rig.Unload(), EFI_ACCESS_DENIED);
  EXPECT_EQ(rig.Events.size(), 1U);
  EXPECT_FALSE(rig.Extract(stores::Setup).empty());

  EXPECT_EQ(rig.Unload(), EFI_SUCCESS);
  EXPECT_TRUE(rig.Pool.empty());
  EXPECT_TRUE(rig.Hii.PackageList.empty());
  EXPECT_EQ(rig.Find<EFI_DEVICE_PATH_PROTOCOL>(), nullptr);

  EXPECT_EQ(rig.Start(), EFI_SUCCESS);
  EXPECT_NE(rig.Find<SetupPageRecord>(), nullptr);
}

TEST(StartUp, SetsTheRapidStartStatusInTheCurrentLanguage) {
  const struct {
    UINTN Size;
    UINT8 Established;
    const char* PlatformLang;
    const char* Expected;
  } cases[] = {
      {203, 1, "ja-JP", "ESTABLISHED"}, {36, 1, nullptr, "ESTABLISHED"}, {203, 0, "en-US", "INVALID"},
      {204, 1, "en-US", "INVALID"},     {35, 1, "en-US", "INVALID"},     {0, 0, "fr-FR", "INVALID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    Rig rig;
    if (c.PlatformLang != nullptr) rig.SetPlatformLanguage(c.PlatformLang);
    if (c.Size != 0) {
      Blob data(c.Size);
      data[32] = c.Established;
      rig.Variables[KeyOf(u"RapidStartData", "F9F0B131-F346-4F16-80DD-F941072B3A7D"_guid)] = {data};
    }
    rig.Start();
    const std::string language = c.PlatformLang != nullptr ? c.PlatformLang : "en-US";
    EXPECT_EQ(rig.Text(1345, language), c.Expected);
    EXPECT_EQ(rig.Text(1345) == "NOT FOUND", language != "en-US");
  }
}

}  // namespace
}  // namespace fake
