// The UEFI variables that hold the settings. Other firmware reads them by offset, so their layouts never change.
#pragma once

#include <array>

#include "platform/bytes.h"
#include "platform/uefi/variables.h"

struct VarStore;

template <typename T>
struct StoreField : Field<T> {
  const VarStore* Store;
};

/// A packed little-endian record, kept whole in one variable.
struct VarStore {
  const CHAR16* Name;
  EFI_GUID Guid;
  UINT16 Size;
  UINT32 Attributes = NonVolatileAtRuntime;
  bool ReadOnly = false;  ///< Other firmware fills it for display; a save never writes it.

  constexpr StoreField<UINT8> Byte(UINTN offset) const { return {{offset}, this}; }
  constexpr StoreField<UINT16> Word(UINTN offset) const { return {{offset}, this}; }
  constexpr StoreField<UINT32> Dword(UINTN offset) const { return {{offset}, this}; }
  constexpr StoreField<BOOLEAN> Boolean(UINTN offset) const { return {{offset}, this}; }

  template <UINTN Length>
  constexpr StoreField<std::array<CHAR16, Length>> Chars(UINTN offset) const {
    return {{offset}, this};
  }
};

namespace stores {

inline constexpr VarStore Setup{u"Setup", "4DFBBAAB-1392-4FDE-ABB8-C41CC5AD7D5D"_guid, 514, NonVolatileAtBoot};
inline constexpr VarStore System{u"System", "E947FCF9-DD01-4965-B808-32A7B6815657"_guid, 69};
inline constexpr VarStore IccString{
    .Name = u"IccString", .Guid = "C1E2774B-9ED4-4103-AEFA-33B8149ECCF6"_guid, .Size = 820, .ReadOnly = true};
inline constexpr VarStore Sch311x{u"Sch311x", "5ADC4707-5065-4623-BBA6-6BA6E4B1C3A0"_guid, 28};
inline constexpr VarStore MeSetup{u"MeSetup", "FB7B1DE3-295B-433C-95A2-091FE3218BF9"_guid, 18};
inline constexpr VarStore AmtSetup{u"AmtSetup", "4B9F56BE-F68E-4BBC-9BAB-CDF600F52D30"_guid, 49};
inline constexpr VarStore CpuProtocolSetupVar{u"CpuProtocolSetupVar", "7D4ADCE1-930D-40C7-9CD2-6D2148413DC7"_guid, 189};
inline constexpr VarStore CpuPpiSetupVar{u"CpuPpiSetupVar", "D1B99F1A-084B-49C3-B88E-378ABEFA118B"_guid, 77};
inline constexpr VarStore AcpiProtocolSetupVar{u"AcpiProtocolSetupVar", "1054354B-B543-4DFE-558B-A7AD6351C9D8"_guid,
                                               102};
inline constexpr VarStore SaProtocolSetupVar{u"SaProtocolSetupVar", "34F73D4D-963E-4C65-B3B3-515E720175D6"_guid, 84};
inline constexpr VarStore SaPpiSetupVar{u"SaPpiSetupVar", "7DA81437-866B-4143-8E08-A25C6EF0FA5B"_guid, 398};
inline constexpr VarStore PchPolicyVar{u"PchPolicyVar", "E274D08E-69B6-4497-A4EB-D39C4B2F9FCB"_guid, 1479};

/// Saved through this driver, but on none of its forms, so its size is not ours to state.
inline constexpr VarStore XtuNv7{u"XtuNv7", "96FC61F6-E3BB-4F82-E096-C9C8A1BCD192"_guid, 0};

}  // namespace stores

/// The buffer stores that the formset declares, in the order of their store ids.
inline constexpr std::array FormsetStores{
    &stores::Setup,
    &stores::System,
    &stores::IccString,
    &stores::Sch311x,
    &stores::MeSetup,
    &stores::AmtSetup,
    &stores::CpuProtocolSetupVar,
    &stores::CpuPpiSetupVar,
    &stores::AcpiProtocolSetupVar,
    &stores::SaProtocolSetupVar,
    &stores::SaPpiSetupVar,
    &stores::PchPolicyVar,
};

/// The vendor GUIDs of the volatile "AdvancedPage" variables, one per disk slot. The slots from FirstSataSlot on
/// belong to the PCH's SATA ports, and the formset declares those as EFI variable stores.
inline constexpr std::array AdvancedPageGuidTable{
    "AA17E444-82AD-4EEE-9E38-71F965DE4793"_guid, "BE27C0E1-2046-41B7-8BC4-5DB18AA779D1"_guid,
    "81E29592-D505-416B-9113-8E95343C8194"_guid, "8B84BAEF-C467-4973-BBCC-0E790D2E0A76"_guid,
    "D10C2BA8-855E-4166-BDC0-CA247A331868"_guid, "3B3C2158-22B2-4CEF-98F4-C79F8D7B266E"_guid,
    "5ED3915B-5575-4EFD-AB8D-C455DD439A2E"_guid, "397FAF4E-893E-468F-992D-9ACF30C52142"_guid,
    "7C2F01C2-1486-4347-BBC2-A8A8D7B1FCB8"_guid, "5BB720C3-E550-42C2-9662-F440345A309E"_guid,
};
inline constexpr UINTN FirstSataSlot = 4;
inline constexpr UINT32 AdvancedPageAttributes = EFI_VARIABLE_BOOTSERVICE_ACCESS;
