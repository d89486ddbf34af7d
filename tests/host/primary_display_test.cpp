#include "tests/host/rig.h"

namespace fake {
namespace {

const Blob Igd = PciRoot() + Pci(2, 0) + AcpiAdr(0x80010160);
const Blob FatPipe1 = PciRoot() + Pci(1, 0) + Pci(0, 0) + AcpiAdr(0x80010104);
const Blob FatPipe2 = PciRoot() + Pci(1, 1) + Pci(0, 0) + AcpiAdr(0x80010106);
const Blob CpciSerial = PciRoot() + Pci(0x1C, 4) + Pci(0, 0) + AcpiAdr(0x8001010A);

Blob PathOf(const std::vector<Blob>& instances) {
  Blob path;
  for (const Blob& instance : instances) {
    path = path + instance + (&instance == &instances.back() ? EndOfPath() : EndOfInstance());
  }
  return path;
}

TEST(PrimaryDisplay, StartUpCreatesAMissingConOutOneWriteAtATime) {
  const std::pair<UINT8, std::vector<Blob>> cases[] = {
      {0, {Igd, FatPipe1, FatPipe2, CpciSerial}},
      {1, {FatPipe1, Igd}},
      {2, {FatPipe2, Igd}},
      {3, {CpciSerial, Igd}},
      {6, {FatPipe1, FatPipe2, CpciSerial, Igd}},
      {4, {}},
  };
  for (const auto& [setting, expected] : cases) {
    Rig rig;
    rig.Variables.erase(ConOut);
    rig.Stored(stores::Setup)[4] = setting;
    EXPECT_EQ(rig.Start(), EFI_SUCCESS);
    EXPECT_EQ(rig.Variables[ConOut], (Variable{PathOf(expected), 7}));
    EXPECT_EQ(rig.Writes.size(), expected.size());
  }
}

TEST(PrimaryDisplay, StartUpGoesOnWithoutWhatItNeedsForConOut) {
  void (*const arrangements[])(Rig&) = {
      [](Rig& r) { r.Delete(stores::Setup); },
      [](Rig& r) { r.Stored(stores::Setup).resize(515); },
      [](Rig& r) { r.Remove(EFI_DEVICE_PATH_FROM_TEXT_PROTOCOL::Guid); },
  };
  for (const auto arrange : arrangements) {
    Rig rig;
    rig.Variables.erase(ConOut);
    arrange(rig);
    EXPECT_EQ(rig.Start(), EFI_SUCCESS);
    EXPECT_THAT(rig.Writes, testing::IsEmpty());
  }
}

TEST(PrimaryDisplay, RetrievingTheSettingReordersTheDisplaysOnly) {
  const struct {
    std::vector<Blob> Before;
    UINT8 Value;
    std::vector<Blob> After;
    UINTN Writes;
  } cases[] = {
      {{Igd, FatPipe1, FatPipe2, CpciSerial}, 1, {FatPipe1, Igd}, 6},
      {{FatPipe2}, 3, {CpciSerial, Igd}, 4},  // The variable is gone after the second removal.
      {{Igd, SerialConsole, Igd}, 2, {SerialConsole, FatPipe2, Igd}, 6},
      {{SerialConsole, Igd}, 0, {SerialConsole, Igd, FatPipe1, FatPipe2, CpciSerial}, 8},
      {{FatPipe1, SerialConsole}, 6, {FatPipe1, SerialConsole}, 0},
      {{FatPipe1}, 7, {FatPipe1}, 0},
  };
  Rig rig;
  for (const auto& c : cases) {
    rig.Variables[ConOut] = {PathOf(c.Before)};
    rig.Writes.clear();
    EXPECT_EQ(rig.Retrieve(10018, c.Value), c.Value);
    EXPECT_EQ(rig.Variables[ConOut].Data, PathOf(c.After));
    EXPECT_EQ(rig.Writes.size(), c.Writes);
  }
}

TEST(PrimaryDisplay, AMalformedConOutIsLeftUntouched) {
  Rig rig;
  for (const Blob& malformed :
       {Igd, Igd + Blob{0x7F, 0xFF}, Igd + EndOfInstance(), Blob{1, 1, 0, 0} + EndOfPath(),
        Blob{1, 1, 3, 0} + EndOfPath(), Blob{1, 1, 9, 0} + EndOfPath(), Blob{0x7F, 0xFF, 5, 0}}) {
    rig.Variables[ConOut] = {malformed};
    rig.Retrieve(10018, 1);
  }
  EXPECT_THAT(rig.Writes, testing::IsEmpty());
}

}  // namespace
}  // namespace fake
