#include "platform/services.h"

#include "platform/bytes.h"

EFI_EVENT CreateProtocolNotifyEvent(const EFI_GUID& protocol, EFI_TPL tpl, EFI_EVENT_NOTIFY notify) {
  EFI_EVENT event = nullptr;
  if (IsError(gBootServices->CreateEvent(EVT_NOTIFY_SIGNAL, tpl, notify, nullptr, &event))) return nullptr;
  void* registration = nullptr;
  if (IsError(gBootServices->RegisterProtocolNotify(&protocol, event, &registration))) {
    gBootServices->CloseEvent(event);
    return nullptr;
  }
  return event;
}

void UpdateTableCrc(EFI_TABLE_HEADER& table) {
  constexpr UINT32 ReversedPolynomial = 0xEDB88320;
  table.CRC32 = 0;
  UINT32 crc = UINT32_MAX;
  for (const UINT8 byte : Bytes{reinterpret_cast<const UINT8*>(&table), table.HeaderSize}) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? ReversedPolynomial : 0);
  }
  table.CRC32 = ~crc;
}
