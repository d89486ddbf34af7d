// The four serial ports of the Super I/O chip on an expansion board.
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

/// Other firmware sets it when it finds the chip.
const Question ChipPresent = Carrier(Sch311x.Byte(0)).Range(0, 1);

enum IoBase : UINT8 { Io3F8, Io2F8, Io3E8, Io2E8 };

struct SerialPort {
  Label Name;
  UINTN Offset;  ///< Of its three bytes in the store.
  IoBase DefaultBase;
  UINT8 DefaultIrq;
  std::optional<EFI_QUESTION_ID> CallbackId{};
};

Rows SerialPortRows(const SerialPort& port) {
  const Record record{Sch311x, port.Offset};
  Question enable = Switch(port.Name, record.Byte(0)).Default(1);
  if (port.CallbackId) enable = enable.Callback(port.CallbackId);
  return {
      GrayOutIf(ChipPresent == 0, enable),
      GrayOutIf(ChipPresent == 0 || enable == 0, {
          OneOf({17, "  IO Base"},
                {18, "Select the I/O address of this serial port. No two ports may use the same address."},
                record.Byte(1),
                {{Io3F8, "3F8"}, {Io2F8, "2F8"}, {Io3E8, "3E8"}, {Io2E8, "2E8"}}).Default(port.DefaultBase),
          OneOf({23, "  IRQ"},
                {24, "Select the interrupt line of this serial port."},
                record.Byte(2), {{3, "3"}, {4, "4"}, {7, "7"}, {11, "11"}, {15, "15"}}).Default(port.DefaultIrq),
      }),
  };
}

}  // namespace

Form SuperIoForm() {
  return {SuperIoPage, {
      Hidden(ChipPresent),
      SerialPortRows({.Name = {{9, "Serial Port A"}, {13, "Control serial port COM A on an Zelvik expansion board."}},
                      .Offset = 10,
                      .DefaultBase = Io3F8,
                      .DefaultIrq = 4}),
      Spacer(),
      SerialPortRows({.Name = {{10, "Serial Port B"}, {14, "Control serial port COM B on an Zelvik expansion board."}},
                      .Offset = 13,
                      .DefaultBase = Io2F8,
                      .DefaultIrq = 3}),
      Spacer(),
      SerialPortRows({.Name = {{11, "Serial Port C"}, {15, "Control serial port COM C on an Zelvik expansion board."}},
                      .Offset = 16,
                      .DefaultBase = Io3E8,
                      .DefaultIrq = 7,
                      .CallbackId = SerialPortCQuestion}),
      Spacer(),
      SerialPortRows({.Name = {{12, "Serial Port D"}, {16, "Control serial port COM D on an Zelvik expansion board."}},
                      .Offset = 19,
                      .DefaultBase = Io2E8,
                      .DefaultIrq = 11,
                      .CallbackId = SerialPortDQuestion}),
  }};
}

}  // namespace forms
