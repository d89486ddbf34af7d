#include <list>

#include "tests/host/rig.h"

namespace fake {
namespace {

constexpr EFI_GUID OurFormset = "78D3BC87-78A3-4996-B813-1844050889F7"_guid;

EFI_GUID ProviderFormset(UINT32 number) { return {number, 0, 0, {}}; }

Blob Label(UINT16 number) {
  return Blob{0x5F, 21} + Pack("0F0B1735-87A0-4193-B266-538C38AF48CE"_guid, UINT8{0}, number);
}
Blob Form(UINT16 id, const Blob& items) { return Blob{0x01, 0x86} + Pack(id, UINT16{0}) + items + Blob{0x29, 2}; }
Blob FormPackage(const EFI_GUID& guid, const Blob& forms) {
  const Blob body = Blob{0x0E, 0x80 | 23} + Pack(guid) + Blob(5) + forms + Blob{0x29, 2};
  return Pack(static_cast<UINT32>(0x02000000 + 4 + body.size())) + body;
}

/// The goto of "SuperIO <row> Configuration".
Blob Link(int row, UINT32 provider) {
  return Blob{0x0F, 33} + Pack(static_cast<UINT16>(53 + row), UINT16{58}, static_cast<UINT16>(10046 + row)) + Blob(5) +
         Pack(UINT16{1}, UINT16{0}, ProviderFormset(provider));
}

/// Has the label where it counts, with `links` behind it, and in three places where it does not.
Blob LabelledList(const Blob& links) {
  const Blob text{0x03, 8, 1, 0, 1, 0, 0, 0};
  const Blob packages =
      FormPackage(ProviderFormset(9), Form(1, Label(0x41))) +
      FormPackage(OurFormset, Form(2, Label(0x41)) + Form(1, Label(0x40) + Label(0x41) + links + text)) +
      Blob{4, 0, 0, 0xDF};
  return Pack(OurFormset, static_cast<UINT32>(20 + packages.size())) + packages;
}

class SuperIoLinks : public testing::Test {
 protected:
  SuperIoLinks() { rig.Start(); }

  void AddProviders(int count) {
    while (count-- > 0) {
      const auto number = static_cast<UINT32>(providers.size() + 1);
      rig.Install(SuperIoPageGuid, providers.emplace_back(Blob(24) + Pack(ProviderFormset(number))).data());
    }
  }
  void Fire() { rig.Install("93039971-8545-4B04-B45E-32EB8326040E"_guid, nullptr); }

  Rig rig;
  std::list<Blob> providers;
};

TEST_F(SuperIoLinks, LeaveOurOwnFormsetAsItIs) {
  const Blob published = rig.Hii.PackageList;
  Fire();
  EXPECT_EQ(rig.CountCalls("UpdatePackageList"), 0U);
  AddProviders(2);
  Fire();
  EXPECT_EQ(rig.CountCalls("UpdatePackageList"), 2U);
  EXPECT_TRUE(rig.Hii.PackageList == published);
}

TEST_F(SuperIoLinks, GoBehindTheLabelOnceEachForTheLastFourProviders) {
  rig.Hii.PackageList = LabelledList({});
  AddProviders(3);
  Fire();
  EXPECT_EQ(rig.Hii.PackageList, LabelledList(Link(1, 3) + Link(2, 2) + Link(3, 1)));
  AddProviders(2);
  Fire();
  EXPECT_EQ(rig.Hii.PackageList, LabelledList(Link(1, 5) + Link(2, 4) + Link(3, 3) + Link(4, 2)));
}

TEST_F(SuperIoLinks, DoNotRegisterAMalformedListAgain) {
  AddProviders(1);
  rig.Hii.PackageList = LabelledList({0x03, 0});
  Fire();
  EXPECT_EQ(rig.CountCalls("UpdatePackageList"), 0U);
}

}  // namespace
}  // namespace fake
