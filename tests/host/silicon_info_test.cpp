#include "tests/host/rig.h"

namespace fake {
namespace {

TEST(SiliconInfo, NamesTheBoardsOwnChipsInEveryLanguage) {
  const std::pair<EFI_STRING_ID, const char*> expected[] = {
      {1465, "Intel(R) Core(TM) i7-4700EQ CPU @ 2.40GHz"},
      {1467, "306C3"},
      {1469, "4th Generation Intel(R) Core Processors"},
      {1471, "Haswell Mobile"},
      {1473, "C0 Stepping"},
      {1475, "28 (0x1C)"},
      {1477, "2.40GHz"},
      {1479, "32 KB 8-Way"},
      {1481, "256 KB 8-Way"},
      {1483, "6144 KB 12-Way"},
      {1485, "GT2 (PCI DevID = 0x416)"},
      {1488, "LynxPoint QM87"},
      {1490, "C2 Stepping"},
      {1495, "50 MHz"},
  };
  Rig rig;
  rig.Start();
  for (const std::string& language : rig.Hii.Languages) {
    for (const auto& [id, text] : expected) EXPECT_EQ(rig.Text(id, language), text) << language;
  }
  EXPECT_EQ(rig.Board.PortReads, 1);
  EXPECT_TRUE(rig.Board.InterruptsEnabled);
}

TEST(SiliconInfo, TellsProcessorsApart) {
  const struct {
    UINT32 Version;
    UINT16 HostBridge;
    UINT8 Revision;
    const char* Family;
    const char* Model;
    const char* Stepping;
  } cases[] = {
      {0x306C1, 0x0C08, 0, "4th Gen", "Haswell Server", "Unknown"},
      {0x306D4, 0x1604, 9, "4th/5th", "Broadwell ULT Mobile", "F0 Stepping"},
      {0x306D4, 0x1604, 7, "4th/5th", "Broadwell ULT Mobile", "No Information"},
      {0x41651, 0x0A0C, 0, "4th/5th", "Haswell ULT Mobile", "C0 Stepping"},
      {0x40661, 0x0D00, 0, "4th/5th", "Crystalwell Desktop", "C0 Stepping"},
      {0x40671, 0x1618, 10, "5th Gen", "Broadwell-H (Brystalwell) Server", "G0 Stepping"},
      {0x40672, 0x1234, 10, "5th Gen", "Broadwell-H (Brystalwell)", "Unknown"},
      {0x906EA, 0x1610, 0, "4th/5th", "Unknown Desktop", "No Information"},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.Board.Leaves[{1, 0}].Eax = c.Version;
    rig.Board.SetPciFunction(0, c.HostBridge, c.Revision);
    rig.Start();
    EXPECT_THAT(rig.Text(1469), testing::StartsWith(c.Family));
    EXPECT_EQ(rig.Text(1471), c.Model);
    EXPECT_EQ(rig.Text(1473), c.Stepping) << c.Model;
  }
}

TEST(SiliconInfo, TellsPchsApart) {
  const struct {
    UINT16 Device;
    UINT8 Revision;
    std::optional<UINT32> Component;  // Nothing for a descriptor that is not valid.
    std::vector<std::string> Expected;
  } cases[] = {
      {0x8C4F, 3, 0x08000000, {"LynxPoint QM87", "Unknown Stepping", "33 MHz"}},
      {0x8C44, 4, 0x10000000, {"pch name", "C1 Stepping", "unknow"}},
      {0x8CC4, 0, 0xC7FFFFFF, {"9 Series PCH Desktop", "A0 Stepping", "20 MHz"}},
      {0x9C47, 4, std::nullopt, {"LynxPoint-LP", "B2 Stepping", "20 MHz"}},
      {0x9CC1, 2, 0x20000000, {"WildcatPoint-LP", "B1 Stepping", "50 MHz"}},
      {0x8C4D, 4, 0x20000000, {"pch name", "pch rev", "50 MHz"}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.Board.SetPciFunction(31, c.Device, c.Revision);
    rig.Board.SetDescriptorValid(c.Component.has_value());
    rig.Board.FlashDescriptor[0x1000] = c.Component.value_or(0x20000000);
    rig.Start();
    EXPECT_EQ((std::vector{rig.Text(1488), rig.Text(1490), rig.Text(1495)}), c.Expected);
  }
}

TEST(SiliconInfo, CopesWithOddAnswers) {
  constexpr CpuidResult ThreeWayL2{2 << 5 | 3, 2 << 22 | 63, 1023, 0};
  const struct {
    void (*Arrange)(Hardware&);
    EFI_STRING_ID Id;
    const char* Expected;
  } cases[] = {
      {[](Hardware& h) { h.SetBrand("No frequency here"); }, 1477, "freq"},
      {[](Hardware& h) { h.SetBrand(".5GHz"); }, 1477, "freq"},
      {[](Hardware& h) { h.SetBrand(std::string(48, ' ')); }, 1465, ""},
      {[](Hardware& h) { h.MicrocodeRevision = 0; }, 1475, "0 (0x0) - No Update Applied!"},
      {[](Hardware& h) { h.SetPciFunction(2, 0xFFFF); }, 1485, "Not available"},
      {[](Hardware& h) { h.SetPciFunction(2, 0x0406); }, 1485, "GT1 (PCI DevID = 0x406)"},
      {[](Hardware& h) { h.SetPciFunction(2, 0x0D26); }, 1485, "GT3 (PCI DevID = 0xD26)"},
      {[](Hardware& h) { h.SetPciFunction(2, 0x0436); }, 1485, "unknown (PCI DevID = 0x436)"},
      {[](Hardware& h) {
         h.Leaves[{0, 0}].Eax = 2;
       },
       1479, "cache size"},
      {[](Hardware& h) { h.OtherLeaves = CpuidResult{ThreeWayL2}; }, 1481, "192 KB "},  // A list that never ends.
  };
  for (const auto& c : cases) {
    Rig rig;
    c.Arrange(rig.Board);
    rig.Start();
    EXPECT_EQ(rig.Text(c.Id), c.Expected);
  }
}

}  // namespace
}  // namespace fake
