// The GUIDs by which the rest of the platform knows things. They are stated here a second time on purpose: taken from
// the driver's headers, a wrong digit would pass on both sides. Those that the virtual machine proves are not needed.
#pragma once

#include <array>

#include "platform/uefi/types.h"

namespace fake {

inline constexpr EFI_GUID ResetOverrideGuid = "DB63592C-B8CC-44C8-918C-51F534598A5A"_guid;
inline constexpr EFI_GUID PopupGuid = "D617FF8A-0967-470D-9C6F-A7B40AE42703"_guid;
inline constexpr EFI_GUID ClockSettingsGuid = "8E8CBC58-834C-41E3-B8CA-F00CCF5A717C"_guid;
inline constexpr EFI_GUID AmtProbeGuid = "02F5DD2D-AD22-4AD0-8388-D1265EABDCB7"_guid;
inline constexpr EFI_GUID AmtProbeAltGuid = "6725E645-4A7F-9969-82EC-D18721DE5A57"_guid;
inline constexpr EFI_GUID GopTestGuid = "B79F5BEE-2727-48D3-8906-E5FB1F4B3329"_guid;
inline constexpr EFI_GUID SuperIoPageGuid = "84820BE3-9822-4C4B-BB7C-6CCD8A731FC4"_guid;

inline constexpr EFI_GUID SmbusGuid = "E49D33ED-513D-4634-B698-6F55AA751C1B"_guid;
inline constexpr EFI_GUID GraphicsOutputGuid = "9042A9DE-23DC-4A38-96FB-7ADED080516A"_guid;
inline constexpr EFI_GUID IdeInterfaceGuid = "5E948FE3-26D3-42B5-AF17-610287188DEC"_guid;

inline constexpr EFI_GUID HobListGuid = "7739F24C-93D7-11D4-9A3A-0090273FC14D"_guid;
inline constexpr EFI_GUID TxtHobGuid = "C533E04B-5351-4F9B-AAB6-B78ACA27C1C7"_guid;
inline constexpr EFI_GUID TimingHobGuid = "87F22DCB-7304-4105-BB7C-317143CCC23B"_guid;

inline constexpr EFI_GUID SetupAdminGuid = "85B75607-F7CE-471E-B7E4-2AEA5F7232EE"_guid;

inline constexpr std::array AdvancedPageGuids{
    "AA17E444-82AD-4EEE-9E38-71F965DE4793"_guid, "BE27C0E1-2046-41B7-8BC4-5DB18AA779D1"_guid,
    "81E29592-D505-416B-9113-8E95343C8194"_guid, "8B84BAEF-C467-4973-BBCC-0E790D2E0A76"_guid,
    "D10C2BA8-855E-4166-BDC0-CA247A331868"_guid, "3B3C2158-22B2-4CEF-98F4-C79F8D7B266E"_guid,
    "5ED3915B-5575-4EFD-AB8D-C455DD439A2E"_guid, "397FAF4E-893E-468F-992D-9ACF30C52142"_guid,
    "7C2F01C2-1486-4347-BBC2-A8A8D7B1FCB8"_guid, "5BB720C3-E550-42C2-9662-F440345A309E"_guid,
};

}  // namespace fake
