// The CPUID leaves and model-specific registers in use, with the names and bit ranges of Intel's manual.
#pragma once

#include "platform/bit_field.h"

namespace cpuid {

inline constexpr UINT32 HighestLeaf = 0;

inline constexpr UINT32 VersionInfo = 1;
inline constexpr BitField<UINT32> Stepping{3, 0};         // EAX
inline constexpr UINT32 FamilyAndModelMask = 0x0FFF0FF0;  // EAX
inline constexpr Bit Smx{6};                              // ECX

inline constexpr UINT32 CacheParameters = 4;
inline constexpr BitField<UINT32> CacheType{4, 0};            // EAX
inline constexpr BitField<UINT32> CacheLevel{7, 5};           // EAX
inline constexpr BitField<UINT32> WaysLessOne{31, 22};        // EBX
inline constexpr BitField<UINT32> PartitionsLessOne{21, 12};  // EBX
inline constexpr BitField<UINT32> LineSizeLessOne{11, 0};     // EBX

inline constexpr UINT32 PowerManagement = 6;
inline constexpr Bit TurboAvailable{1};  // EAX

inline constexpr UINT32 ExtendedTopology = 0xB;
inline constexpr UINT32 ThreadLevel = 0;                   // Sub-leaf
inline constexpr UINT32 CoreLevel = 1;                     // Sub-leaf
inline constexpr BitField<UINT8> LogicalProcessors{7, 0};  // EBX

inline constexpr std::array<UINT32, 3> BrandString{0x80000002, 0x80000003, 0x80000004};

}  // namespace cpuid

namespace msr {

inline constexpr UINT32 IA32_BIOS_SIGN_ID = 0x8B;
inline constexpr BitField<UINT32> MicrocodeRevision{63, 32};

inline constexpr UINT32 MSR_PLATFORM_INFO = 0xCE;
inline constexpr BitField<UINT8> MaxNonTurboRatio{15, 8};
inline constexpr Bit ProgrammableRatioLimit{28};
inline constexpr BitField<UINT8> ConfigTdpLevels{34, 33};
inline constexpr BitField<UINT8> MaxEfficiencyRatio{47, 40};

inline constexpr UINT32 IA32_MISC_ENABLE = 0x1A0;
inline constexpr Bit TurboModeDisable{38};

}  // namespace msr
