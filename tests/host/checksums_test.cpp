// Stored variables and other firmware rely on which byte a setting writes and on what its values mean. A checksum for
// each form and each default image keeps that from changing by a slip. Replace one only for a change that you meant.
#include <zlib.h>

#include <iomanip>

#include "tests/fake/package_decoder.h"
#include "tests/host/form_listing.h"
#include "tests/host/rig.h"

namespace fake {
namespace {

/// Of the title and the rows, as form_listing.h gives them.
const std::map<UINT16, UINT32> FormChecksums{
    {1, 0xC082F3D9},    // Advanced Settings
    {3, 0x1C7A7FFB},    // ACPI Configuration
    {4, 0x8DB26E7C},    // Processor Configuration
    {5, 0x9F37EFDC},    // Processor Power Management
    {7, 0xBA5A3176},    // CPU Thermal Configuration
    {8, 0xEAAE4E79},    // System Agent (SA) Configuration
    {9, 0xB4E90164},    // Intel(R) VT for Directed I/O (VT-d)
    {14, 0xC9312DEC},   // Peripheral Configuration
    {15, 0xC86D49BD},   // SATA Configuration
    {16, 0x74672C70},   // South Bridge Configuration
    {17, 0x4A8D7A24},   // Network Configuration
    {19, 0xBBD2733A},   // PCH PCI Express Configuration
    {20, 0x17425283},   // PCI Express Root Port 1
    {21, 0x8FAB40EB},   // PCI Express Root Port 2
    {22, 0x380081B9},   // PCI Express Root Port 3
    {23, 0x494A88CB},   // PCI Express Root Port 4
    {24, 0x0938B878},   // PCI Express Root Port 5
    {25, 0xA5A3FDC5},   // PCI Express Root Port 6
    {27, 0xCBC53A74},   // PCI Express Root Port 7
    {28, 0x7DFA2982},   // PCI Express Root Port 8
    {29, 0x5D2AECC5},   // Graphics Configuration
    {33, 0x400879FD},   // Intel USB Configuration
    {34, 0x3176C272},   // SB Azalia Configuration
    {35, 0x129AE4BD},   // SB Audio DSP Configuration
    {42, 0x677B2B50},   // SA PCI Express Configuration
    {47, 0xD51AD237},   // IGD Configuration
    {48, 0x00F039FA},   // Thermal Configuration
    {49, 0x7BB077EA},   // Intel(R) Ultrabook Event Support
    {50, 0x85A43F73},   // Platform Thermal Configuration
    {51, 0xFD98327B},   // Memory Configuration
    {52, 0x21D07D61},   // DMI Configuration
    {53, 0x27451C90},   // SB Serial IRQ Config
    {54, 0x8F407598},   // SB Security Config
    {55, 0xD5797E0A},   // SATA Configuration
    {59, 0xEDC937E9},   // SB SerialIo Configuration
    {66, 0x945B5A9F},   // ICC Configuration
    {67, 0xC378159C},   // Clock 1
    {68, 0xB8C8D696},   // Clock 2
    {69, 0xB28ADE24},   // Clock 3
    {70, 0xAB2B4088},   // Clock 4
    {71, 0x5F308B03},   // Clock 5
    {72, 0x89CC3539},   // Clock 6
    {73, 0xE7428ECE},   // Clock 7
    {74, 0x5D49A787},   // Clock 8
    {80, 0x8ED7A20B},   // Intel(R) Rapid Start Technology
    {81, 0x905B31AE},   // Intel(R) Smart Connect Technology
    {82, 0xE8D2AAF3},   // DPTF
    {84, 0x3D7BD1A6},   // Custom Configurable TDP Setting
    {85, 0x7A4B41CC},   // Memory Thermal Configuration
    {86, 0xC550AB20},   // Memory Power and Thermal Throttling
    {87, 0xE0D6BCB3},   // Dram Power Meter
    {88, 0x01DB6176},   // Memory Thermal Reporting
    {89, 0x7AC83C45},   // Memory RAPL
    {90, 0xEFCF9251},   // Silicon Information
    {101, 0x765192DD},  // Miscellaneous Options
    {102, 0x6E8E328D},  // Super-IO SMSC SCH3114 Configuration
    {104, 0xF4AFA493},  // Board Configuration
    {111, 0x41BB3F2F},  // Smart Battery Configuration
    {112, 0x04E680B2},  // PCI Configuration
    {113, 0x5C41C49C},  // Clock Configuration
};

const std::map<std::string, UINT32> ImageChecksums{
    // clang-format off
    {"MeSetup", 0xFD612676},
    {"AmtSetup", 0x9F4D08A5},
    {"CpuProtocolSetupVar", 0x88E9A87F},
    {"CpuPpiSetupVar", 0x65FAC20C},
    {"AcpiProtocolSetupVar", 0x46E74292},
    {"SaProtocolSetupVar", 0x2675B3A6},
    {"SaPpiSetupVar", 0xA28011B1},
    {"PchPolicyVar", 0x450B60F8},
    // clang-format on
};

template <typename Bytes>
UINT32 Checksum(const Bytes& bytes) {
  return static_cast<UINT32>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// Takes the entry out of `pinned`, so that those without a counterpart are left over.
template <typename Key>
testing::AssertionResult TakeMatch(std::map<Key, UINT32>& pinned, const Key& key, UINT32 checksum) {
  const auto entry = pinned.extract(key);
  if (entry && entry.mapped() == checksum) return testing::AssertionSuccess();
  testing::Message line;
  line << "{" << testing::PrintToString(key) << ", 0x" << std::hex << std::uppercase << std::setfill('0')
       << std::setw(8) << checksum << "},";
  return testing::AssertionFailure() << "if the change is meant, its line is now " << line;
}

TEST(Checksums, EachFormKeepsItsMeaning) {
  Rig rig;
  ASSERT_EQ(rig.Start(), EFI_SUCCESS);
  const std::vector<Blob> packages = SplitPackageList(rig.Hii.PackageList);
  auto pinned = FormChecksums;
  for (const auto& [id, form] : ListForms(packages.at(6), packages.at(0))) {
    const std::string listing = form.Title + "\n" + form.Rows;
    EXPECT_TRUE(TakeMatch(pinned, id, Checksum(listing))) << "form " << id << " " << listing;
  }
  EXPECT_THAT(pinned, testing::IsEmpty()) << "These forms are gone.";
}

TEST(Checksums, EachDefaultImageKeepsItsBytes) {
  Rig rig;
  rig.Delete(stores::Setup);
  auto pinned = ImageChecksums;
  for (const VarStore* store : FormsetStores) {
    const Blob image = rig.Extract(*store);
    if (image.empty()) continue;
    const std::u16string_view wide = store->Name;
    const std::string name{wide.begin(), wide.end()};
    EXPECT_TRUE(TakeMatch(pinned, name, Checksum(image))) << "the default image of " << name;
  }
  EXPECT_THAT(pinned, testing::IsEmpty()) << "These stores have lost their image.";
}

}  // namespace
}  // namespace fake
