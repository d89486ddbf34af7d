// The store fields that the driver fills or reads, or that several pages share, and the values that code tests for.
// Every other field is stated once, by the question that edits it.
#pragma once

#include "forms/stores.h"

namespace fields {

inline constexpr auto PrimaryDisplay = stores::Setup.Byte(4);
inline constexpr auto VtdCapable = stores::Setup.Byte(17);
inline constexpr auto SataInterfaceMode = stores::Setup.Byte(18);
inline constexpr auto LanPciePort = stores::Setup.Byte(22);
inline constexpr auto MaxNonTurboRatio = stores::Setup.Byte(23);
inline constexpr auto CpuSignature = stores::Setup.Dword(24);
inline constexpr auto CoreCount = stores::Setup.Byte(28);
inline constexpr auto ThreadsPerCore = stores::Setup.Byte(29);
inline constexpr auto TurboCapable = stores::Setup.Byte(30);
inline constexpr auto MemoryProfileCount = stores::Setup.Byte(31);
inline constexpr auto MeConfigVisible = stores::Setup.Byte(72);
inline constexpr auto AmtAvailable = stores::Setup.Byte(73);
inline constexpr auto TxtCapable = stores::Setup.Byte(74);
inline constexpr auto GopTestAbsent = stores::Setup.Byte(186);
inline constexpr auto CtdpCapable = stores::Setup.Byte(223);
inline constexpr auto RatioLimitProgrammable = stores::Setup.Byte(225);
inline constexpr auto BoardId = stores::Setup.Word(229);
inline constexpr auto BoardVariantId = stores::Setup.Dword(265);  ///< Only the platform writes it.

inline constexpr auto TxtEnable = stores::CpuPpiSetupVar.Byte(5);
inline constexpr auto FlexRatio = stores::CpuPpiSetupVar.Byte(7);
inline constexpr auto FlexRatioMax = stores::CpuPpiSetupVar.Byte(8);

inline constexpr auto VtEnable = stores::CpuProtocolSetupVar.Byte(3);
inline constexpr auto TxtEnableMirror = stores::CpuProtocolSetupVar.Byte(4);

inline constexpr auto DimmTcl = stores::SaPpiSetupVar.Word(67);
inline constexpr auto DimmTrcd = stores::SaPpiSetupVar.Word(69);
inline constexpr auto DimmTrp = stores::SaPpiSetupVar.Word(71);
inline constexpr auto DimmTras = stores::SaPpiSetupVar.Word(73);
inline constexpr auto DimmTwr = stores::SaPpiSetupVar.Word(77);
inline constexpr auto DimmTrfc = stores::SaPpiSetupVar.Word(79);
inline constexpr auto DimmTrrd = stores::SaPpiSetupVar.Word(81);
inline constexpr auto DimmTwtr = stores::SaPpiSetupVar.Word(83);
inline constexpr auto DimmTrtp = stores::SaPpiSetupVar.Word(85);
inline constexpr auto DimmTrc = stores::SaPpiSetupVar.Word(87);
inline constexpr auto DimmTfaw = stores::SaPpiSetupVar.Word(89);

inline constexpr auto RootPortFunctionSwapping = stores::PchPolicyVar.Byte(472);
inline constexpr auto PchLanEnable = stores::PchPolicyVar.Boolean(1033);

}  // namespace fields

/// Values of PrimaryDisplay.
enum : UINT8 { DisplayIgd = 0, DisplayFatPipe1 = 1, DisplayFatPipe2 = 2, DisplayCpciSerial = 3, DisplayAuto = 6 };

/// Values of SataInterfaceMode.
enum : UINT8 { SataModeIde = 0, SataModeAhci = 1, SataModeRaid = 2 };

/// Values of CpuSignature: CPUID leaf 1 EAX without stepping and type.
enum : UINT32 {
  CpuHaswell = 0x306C0,
  CpuBroadwellUlt = 0x306D0,
  CpuHaswellUlt = 0x40650,
  CpuCrystalwell = 0x40660,
  CpuBroadwellH = 0x40670,
};

/// The default of FlexRatio and FlexRatioMax, which stands for "not yet taken from the processor".
inline constexpr UINT8 FlexRatioUnset = 63;

/// This board's BoardId, which is also its PCI subsystem device id, and the subsystem vendor id that goes with it.
inline constexpr UINT16 ThisBoardId = 0x4C1D;
inline constexpr UINT16 BoardVendorId = 0x7A51;
