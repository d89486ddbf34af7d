#include "tests/host/rig.h"

namespace fake {
namespace {

const std::string NoDrive = "Not Installed or the port is disabled";
const Blob AnyDisk = Identify("D", 0);

/// The ports, numbered from 1, that show a drive after a refresh in that mode.
std::vector<int> OccupiedPorts(Rig& rig, UINT8 mode) {
  rig.Stored(stores::Setup)[18] = mode;
  rig.Extract(stores::Setup);
  std::vector<int> ports;
  for (int port = 1; port <= 6; ++port) {
    if (rig.Text(static_cast<EFI_STRING_ID>(777 + port)) != NoDrive) ports.push_back(port);
  }
  return ports;
}

Drive IdeDrive(UINT8 function, UINT32 channel, UINT32 device) {
  return {PciRoot() + Pci(31, function) + EndOfPath(), AnyDisk, IdeInterfaceGuid, channel, device};
}

Blob Patched(Blob identify, std::initializer_list<std::pair<UINTN, UINT16>> words) {
  for (const auto& [word, value] : words) Put(identify, 2 * word, value);
  return identify;
}

TEST(SataInfo, DescribesADrive) {
  const Blob disk = Identify("DISK MODEL 0123456789", 976773168);
  const std::pair<Blob, const char*> cases[] = {
      {disk, "DISK MODEL 012 - 500.1 GB"},
      {Identify("TEN LETTER", 3907029168), "TEN LETTER     - 2000.3 GB"},
      {Identify(std::string{"CUT\0OFF", 7}, 19532873728), "CUT - 10.0 TB"},
      {Identify("LONGEST TO FIT", 195312500000000), "LONGEST TO FIT - 100000.0 TB"},
      {Patched(disk, {{0, 0x85C0}}), "DISK MODEL 012 - ATAPI"},
      {Patched(disk, {{83, 0}, {60, 0xFFFF}, {61, 0x0FFF}}), "DISK MODEL 012 - 137.4 GB"},
      {Patched(disk, {{106, 0x6003}, {117, 2048}}), "DISK MODEL 012 - 500.1 GB"},
      {Patched(disk, {{106, 0xD000}, {117, 2048}}), "DISK MODEL 012 - 500.1 GB"},
      {Patched(disk, {{106, 0x5000}, {117, 2048}}), "DISK MODEL 012 - 4000.8 GB"},
      {Patched(disk, {{106, 0x7001}, {117, 2048}}), "DISK MODEL 012 - 4000.8 GB"},
  };
  for (const auto& [identify, expected] : cases) {
    Rig rig;
    rig.Attached.Attach(AhciDrive(2, AnyDisk));
    rig.Attached.Attach(AhciDrive(2, identify));  // The later drive on a port replaces the earlier.
    OccupiedPorts(rig, 1);
    EXPECT_EQ(rig.Text(780, "ko-KR"), expected);
  }
}

TEST(SataInfo, FindsTheDrivesPortInItsMode) {
  Drive foreign = AhciDrive(0, AnyDisk);
  foreign.ControllerVendor = 0x1B4B;
  const struct {
    Drive Attached;
    UINT8 Mode;
    std::vector<int> Ports;
  } cases[] = {
      {AhciDrive(0, AnyDisk), 1, {1}},
      {AhciDrive(5, AnyDisk), 2, {6}},
      {AhciDrive(6, AnyDisk), 1, {}},
      {IdeDrive(2, 0, 0), 0, {1}},
      {IdeDrive(2, 1, 0), 0, {2}},
      {IdeDrive(2, 0, 1), 0, {3}},
      {IdeDrive(2, 1, 1), 0, {4}},
      {IdeDrive(5, 0, 0), 0, {5}},
      {IdeDrive(5, 1, 0), 0, {6}},
      {IdeDrive(5, 0, 1), 0, {}},
      {IdeDrive(1, 0, 0), 0, {}},
      {foreign, 1, {}},
      {AhciDrive(0, AnyDisk + Blob(2)), 1, {}},  // Identify fails: the data do not fit.
      {AhciDrive(0, Identify("TOO LONG TO SHOW", UINT64{1} << 62)), 1, {}},
      {{PciRoot() + Sata(0) + EndOfPath(), AnyDisk}, 1, {}},
      {{Pci(31, 2) + Sata(0) + EndOfInstance() + Sata(3) + EndOfPath(), AnyDisk}, 1, {4}},
      {{Pci(31, 2) + Sata(0) + Blob{1, 1, 0, 0} + EndOfPath(), AnyDisk}, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Rig rig;
    rig.Attached.Attach(c.Attached);
    EXPECT_EQ(OccupiedPorts(rig, c.Mode), c.Ports);
    EXPECT_THAT(OccupiedPorts(rig, c.Mode == 0 ? 1 : 0), testing::IsEmpty());
  }
}

TEST(SataInfo, PublishesTenTerminatedVariablesOf60Bytes) {
  Rig rig;
  rig.Attached.Attach(AhciDrive(1, Identify("DISK MODEL 012", 976773168)));
  rig.Stored(stores::Setup).resize(18);  // Too short for the mode, so AHCI is taken.
  rig.Extract(stores::Setup, 18);
  for (UINTN slot = 0; slot < 10; ++slot) {
    std::u16string text = slot < 4 ? u"Not Installed" : u"Not Installed or the port is ";
    if (slot == 5) text = u"DISK MODEL 012 - 500.1 GB";
    text.resize(30);
    EXPECT_EQ(rig.Variables.at(KeyOf(u"AdvancedPage", AdvancedPageGuids[slot])), (Variable{Copy(text.data(), 60), 2}));
  }
}

}  // namespace
}  // namespace fake
