// The RTC lock, and the carriers of every field of "PchPolicyVar" that has a default but no setting.
#include "forms/pch/pch.h"

namespace forms {
namespace {

constexpr auto PchSubsystemVendorId = PchPolicyVar.Word(39);
constexpr auto PchSubsystemDeviceId = PchPolicyVar.Word(41);

/// One carrier per default. `carrierOf` makes the carrier with the given number, counted from 1.
template <typename CarrierOf>
Rows Family(CarrierOf carrierOf, const std::vector<UINT32>& defaults) {
  Rows rows;
  for (UINTN number = 1; const UINT32 value : defaults) rows += carrierOf(number++).Default(value);
  return rows;
}

Rows UsbFamilies() {
  return {
      Family([](UINTN n) { return Carrier(UsbPortRecord{n}.Byte(1)); }, {0, 1, 8, 8, 8, 8, 8, 8, 4, 5, 6, 6, 7, 7}),
      Family([](UINTN n) { return Carrier(PchPolicyVar.Byte(918 + 10 * (n - 1))); }, {0, 1, 8, 8, 8, 8}),
      Family([](UINTN n) { return Carrier(UsbPortRecord{n}.Word(4)); },
             {80, 80, 256, 256, 256, 256, 256, 256, 128, 128, 128, 128, 128, 128}),
      Family([](UINTN n) { return Carrier(UsbPortRecord{n}.Byte(6)); }, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}),
  };
}

Rows RootPortFamilies() {
  const auto byte = [](UINTN offset) { return [offset](UINTN n) { return Carrier(RootPortRecord{n}.Byte(offset)); }; };
  const std::vector<UINT32> zeros(RootPortRecord::Count, 0);
  const std::vector<UINT32> ones(RootPortRecord::Count, 1);
  const std::vector<UINT32> portIndexes{0, 1, 2, 3, 4, 5, 6, 7};
  return {
      Family(byte(1), zeros),
      Family(byte(2), ones),
      Family(byte(5), zeros),
      Family(byte(17), portIndexes),
      Family(byte(18), portIndexes),
      Family(byte(19), zeros),
      Family(byte(7), zeros),
  };
}

Rows Carriers() {
  return {
      Carrier(PchPolicyVar.Byte(991)).Default(2),
      Carrier(PchPolicyVar.Byte(992)).Default(0),
      Carrier(PchPolicyVar.Byte(993)).Default(1),
      Carrier(PchPolicyVar.Byte(1243)).Default(0),
      Carrier(PchPolicyVar.Byte(1244)).Default(0),
      Carrier(PchPolicyVar.Byte(1251)).Default(0),
      Carrier(PchPolicyVar.Byte(1245)).Default(0),
      Carrier(PchPolicyVar.Byte(1252)).Default(0),
      Carrier(PchPolicyVar.Byte(1246)).Default(0),
      Carrier(PchPolicyVar.Byte(1253)).Default(0),
      Carrier(PchPolicyVar.Boolean(20)).Default(0),
      Carrier(PchPolicyVar.Byte(1186)).Default(0),
      Carrier(PchPolicyVar.Byte(1)).Default(0),
      Carrier(PchPolicyVar.Dword(2)).Default(0xFED1C000),
      Carrier(PchPolicyVar.Word(6)).Default(0x1800),
      Carrier(PchPolicyVar.Word(8)).Default(0x800),
      Carrier(PchPolicyVar.Byte(666)).Range(0, 1).Default(0),
      UsbFamilies(),
      Carrier(PchPolicyVar.Dword(23)).Default(0xDFFF0000),
      Carrier(PchPolicyVar.Dword(27)).Default(0x10000),
      Carrier(PchPolicyVar.Byte(21)).Default(2),
      Carrier(PchPolicyVar.Byte(22)).Default(6),
      RootPortFamilies(),
      Carrier(PchPolicyVar.Byte(470)).Default(0),
      Carrier(PchPolicyVar.Byte(469)).Range(0, 1).Default(0),
      Carrier(fields::RootPortFunctionSwapping).Range(0, 1).Default(1),
      Carrier(PchPolicyVar.Dword(473)).Range(0, 1).Default(0),
      Family([](UINTN n) { return Carrier(PchPolicyVar.Byte(485 + (n - 1))).Range(0, 15); },
             {1, 0xF0, 3, 4, 5, 6, 7, 8}),
      Carrier(PchPolicyVar.Word(1023)).Default(300),
      Carrier(PchPolicyVar.Byte(1292)).Default(0),
      Carrier(PchPolicyVar.Byte(1283)).Default(1),
      Carrier(PchPolicyVar.Byte(1284)).Default(1),
      Carrier(PchPolicyVar.Byte(1285)).Default(1),
      Carrier(PchPolicyVar.Byte(1286)).Default(0),
      Carrier(PchPolicyVar.Byte(1287)).Default(0),
      Carrier(PchPolicyVar.Byte(1302)).Default(2),
      Carrier(PchPolicyVar.Byte(1303)).Default(4),
      Carrier(PchPolicyVar.Byte(1304)).Default(3),
      Carrier(PchPolicyVar.Byte(1305)).Default(3),
      Carrier(PchPolicyVar.Byte(1307)).Default(0),
      Carrier(PchPolicyVar.Byte(1308)).Default(0),
      Carrier(PchPolicyVar.Byte(987)).Default(1),
      Carrier(PchPolicyVar.Byte(988)).Default(0xF0),
      Carrier(PchPolicyVar.Byte(989)).Default(31),
      Carrier(PchPolicyVar.Byte(990)).Default(0),
      Carrier(PchPolicyVar.Byte(993)).Default(1),
      Carrier(PchSubsystemVendorId).Range(0, 255).Default(BoardVendorId),
      Carrier(PchSubsystemDeviceId).Range(0, 255).Default(ThisBoardId),
      Carrier(PchPolicyVar.Byte(1181)).Default(1),
      Carrier(PchPolicyVar.Byte(1182)).Default(1),
      Carrier(PchPolicyVar.Byte(1192)).Default(1),
      Carrier(PchPolicyVar.Byte(1193)).Default(1),
      Carrier(PchPolicyVar.Byte(1194)).Default(1),
      Carrier(PchPolicyVar.Byte(1195)).Default(1),
      Carrier(PchPolicyVar.Word(1200)).Default(0),
      Carrier(PchPolicyVar.Word(1202)).Default(0),
      Carrier(PchPolicyVar.Word(1204)).Default(0),
      Carrier(PchPolicyVar.Byte(1206)).Range(0, 1).Default(0),
      Carrier(PchPolicyVar.Byte(1207)).Range(0, 1).Default(0),
      Carrier(PchPolicyVar.Byte(1208)).Range(0, 1).Default(1),
      Carrier(PchPolicyVar.Byte(1209)).Range(0, 1).Default(1),
      Carrier(PchPolicyVar.Byte(1215)).Range(0, 1).Default(1),
      Carrier(PchPolicyVar.Byte(1218)).Default(0),
      Carrier(PchPolicyVar.Byte(1219)).Default(0),
      Carrier(PchPolicyVar.Byte(1220)).Default(0),
      Carrier(PchPolicyVar.Byte(1221)).Default(0),
      Carrier(PchPolicyVar.Byte(1216)).Range(0, 1).Default(1),
      Carrier(PchPolicyVar.Byte(1226)).Default(0),
      Carrier(PchPolicyVar.Byte(1227)).Default(0),
      Carrier(PchPolicyVar.Byte(1228)).Default(0),
      Carrier(PchPolicyVar.Byte(1229)).Default(0),
      Carrier(PchPolicyVar.Byte(1234)).Default(0),
      Carrier(PchPolicyVar.Byte(1235)).Range(0, 1).Default(0),
      Carrier(PchPolicyVar.Byte(1230)).Default(0),
      Carrier(PchPolicyVar.Byte(1231)).Default(0),
      Carrier(PchPolicyVar.Byte(1232)).Default(0),
      Carrier(PchPolicyVar.Byte(1233)).Default(0),
      Carrier(PchPolicyVar.Byte(1236)).Default(0),
      Carrier(PchPolicyVar.Byte(1237)).Range(0, 1).Default(0),
      Carrier(PchPolicyVar.Byte(1238)).Range(0, 1).Default(1),
      Carrier(PchPolicyVar.Word(1276)).Range(0, 255).Default(0),
      Carrier(PchPolicyVar.Byte(1010)).Default(1),
      Carrier(PchPolicyVar.Byte(1003)).Default(0xF0),
      Carrier(PchPolicyVar.Byte(1004)).Default(15),
      Carrier(PchPolicyVar.Byte(1005)).Default(0),
      Carrier(PchPolicyVar.Byte(1)).Default(0),
      Carrier(PchPolicyVar.Byte(1320)).Default(1),
      Carrier(PchPolicyVar.Boolean(633)).Default(1),
      Carrier(PchPolicyVar.Byte(1321)).Default(1),
      Carrier(PchPolicyVar.Byte(1322)).Default(1),
      Carrier(PchPolicyVar.Byte(1323)).Default(1),
      Carrier(PchPolicyVar.Byte(19)).Default(0xDD),
      Carrier(fields::PchLanEnable).Defaults(1, 0),
      Carrier(PchPolicyVar.Boolean(1034)).Default(1),
  };
}

}  // namespace

Form SecurityForm() {
  return {SecurityPage, {
      AdminOnly({
          Switch({982, "RTC Lock"},
                 {983, "Enable will lock bytes 38h-3Fh in the lower/upper 128-byte bank of RTC RAM."},
                 PchPolicyVar.Byte(1184)).Default(1),
      }),
      Hidden(Carriers()),
  }};
}

}  // namespace forms
