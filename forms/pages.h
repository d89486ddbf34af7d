// The id and title of every form, for the form itself and for the gotos that lead to it.
#pragma once

#include "forms/packages.h"
#include "forms/vocabulary/question.h"

namespace forms {

// root_board/
inline const Page RootPage{RootFormId, {37, "Advanced Settings"}};
inline const Page SiliconInformationPage{90, {1462, "Silicon Information"}};
inline const Page PeripheralPage{14, {45, "Peripheral Configuration"}};
inline const Page NetworkPage{17, {51, "Network Configuration"}};
inline const Page BoardPage{104, {1560, "Board Configuration"}};
inline const Page SmartBatteryPage{111, {1577, "Smart Battery Configuration"}};
inline const Page MiscellaneousPage{101, {1602, "Miscellaneous Options"}};
inline const Page PciPage{112, {1650, "PCI Configuration"}};
inline const Page SuperIoPage{102, {2, "Super-IO SMSC SCH3114 Configuration"}};
inline const Page ClockConfigurationPage{113, {1644, "Clock Configuration"}};
inline const Page IccPage{66, {1240, "ICC Configuration"}};
inline const std::array ClockPages{
    Page{67, {1255, "Clock 1"}}, Page{68, {1258, "Clock 2"}}, Page{69, {1263, "Clock 3"}}, Page{70, {1268, "Clock 4"}},
    Page{71, {1271, "Clock 5"}}, Page{72, {1274, "Clock 6"}}, Page{73, {1277, "Clock 7"}}, Page{74, {1280, "Clock 8"}},
};

// processor/
inline const Page ProcessorPage{4, {43, "Processor Configuration"}};
inline const Page ProcessorPowerPage{5, {180, "Processor Power Management"}};
inline const Page CustomTdpPage{84, {314, "Custom Configurable TDP Setting"}};
inline const Page CpuThermalPage{7, {1061, "CPU Thermal Configuration"}};

// system_agent/
inline const Page MemoryPage{51, {518, "Memory Configuration"}};
inline const Page MemoryThermalPage{85, {583, "Memory Thermal Configuration"}};
inline const Page MemoryThrottlingPage{86, {585, "Memory Power and Thermal Throttling"}};
inline const Page DramPowerMeterPage{87, {587, "Dram Power Meter"}};
inline const Page MemoryThermalReportingPage{88, {589, "Memory Thermal Reporting"}};
inline const Page MemoryRaplPage{89, {591, "Memory RAPL"}};
inline const Page SystemAgentPage{8, {404, "System Agent (SA) Configuration"}};
inline const Page DmiPage{52, {406, "DMI Configuration "}};
inline const Page VtdPage{9, {408, "Intel(R) VT for Directed I/O (VT-d)"}};
inline const Page GraphicsPage{29, {410, "Graphics Configuration"}};
inline const Page IgdPage{47, {466, "IGD Configuration"}};
inline const Page SaPciExpressPage{42, {412, "SA PCI Express Configuration"}};

// pch/
inline const Page SataPage{15, {47, "SATA Configuration"}};
inline const Page SataFeatureMaskPage{55, {47, "SATA Configuration"}};
inline const Page SouthBridgePage{16, {49, "South Bridge Configuration"}};
inline const Page PchPciExpressPage{19, {856, "PCH PCI Express Configuration"}};
inline const std::array RootPortPages{
    Page{20, {1017, "PCI Express Root Port 1"}}, Page{21, {1019, "PCI Express Root Port 2"}},
    Page{22, {1020, "PCI Express Root Port 3"}}, Page{23, {1021, "PCI Express Root Port 4"}},
    Page{24, {1022, "PCI Express Root Port 5"}}, Page{25, {1023, "PCI Express Root Port 6"}},
    Page{27, {1024, "PCI Express Root Port 7"}}, Page{28, {1025, "PCI Express Root Port 8"}},
};
inline const Page UsbPage{33, {1026, "Intel USB Configuration"}};
inline const Page AzaliaPage{34, {823, "SB Azalia Configuration"}};
inline const Page AudioDspPage{35, {1422, "SB Audio DSP Configuration"}};
inline const Page SerialIrqPage{53, {859, "SB Serial IRQ Config"}};
inline const Page SerialIoPage{59, {861, "SB SerialIo Configuration"}};
inline const Page SecurityPage{54, {979, "SB Security Config"}};

// acpi_thermal/
inline const Page AcpiPage{3, {41, "ACPI Configuration"}};
inline const Page ThermalPage{48, {65, "Thermal Configuration"}};
inline const Page PlatformThermalPage{50, {1063, "Platform Thermal Configuration"}};
inline const Page DptfPage{82, {279, "DPTF"}};
inline const Page UltrabookEventPage{49, {1496, "Intel(R) Ultrabook Event Support"}};
inline const Page RapidStartPage{80, {1325, "Intel(R) Rapid Start Technology"}};
inline const Page SmartConnectPage{81, {1371, "Intel(R) Smart Connect Technology"}};

// The formsets of other drivers that gotos lead into.
inline constexpr EFI_GUID MeAmtFormsetGuid = "C878027A-4FBC-44E1-A328-D1AFFBC8088C"_guid;
inline constexpr EFI_GUID SmbiosEventLogFormsetGuid = "BD09F7F6-6DEB-4ADB-9F19-C9E4682BFCB4"_guid;
inline constexpr EFI_GUID IgdFormsetGuid = "031EA1A2-09F7-43F5-ADF3-E907E5AD112E"_guid;

}  // namespace forms
