#include "emulator/terminal.h"

#include "emulator/protocols.h"
#include "platform/bit_field.h"
#include "platform/handle_list.h"
#include "platform/text_buffer.h"

namespace {

constexpr CHAR16 Escape = 0x1B;

constinit EFI_SERIAL_IO_PROTOCOL* gSerial = nullptr;
constinit UINT16 gColumns = 0;
constinit UINT16 gRows = 0;
constinit std::u16string_view gFooter;
constinit SIMPLE_TEXT_OUTPUT_MODE gMode{1, 0, 0x07, 0, 0, true};

void Send(std::u16string_view text) {
  for (const CHAR16 character : text) {
    if (character == ExtraColumn) continue;
    const auto continuation = [&](int shift) { return static_cast<UINT8>(0x80 | (character >> shift & 0x3F)); };
    std::array<UINT8, 3> utf8{static_cast<UINT8>(character)};
    UINTN size = 1;
    if (character >= 0x800) {
      utf8 = {static_cast<UINT8>(0xE0 | character >> 12), continuation(6), continuation(0)};
      size = 3;
    } else if (character >= 0x80) {
      utf8 = {static_cast<UINT8>(0xC0 | character >> 6), continuation(0)};
      size = 2;
    }
    gSerial->Write(gSerial, &size, utf8.data());
  }
}

void SendControl(UINTN first, UINTN second, CHAR16 command) {
  Send(TextBuffer{}.Append(u"\033[").FormatDecimal(first).Append(u';').FormatDecimal(second).Append(command).View());
}

using Output = EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL*;

EFI_STATUS SetAttribute(Output /*self*/, UINTN attribute) {
  constexpr BitField<UINTN> Foreground{2, 0};
  constexpr Bit Bright{3};
  constexpr BitField<UINTN> Background{6, 4};
  constexpr std::array<UINTN, 8> AnsiColors{0, 4, 2, 6, 1, 5, 3, 7};  // Red and blue change places.
  gMode.Attribute = static_cast<UINT32>(attribute);
  SendControl((Bright.IsSetIn(attribute) ? 90 : 30) + AnsiColors[Foreground.Of(attribute)],
              40 + AnsiColors[Background.Of(attribute)], u'm');
  return EFI_SUCCESS;
}

EFI_STATUS SetCursorPosition(Output /*self*/, UINTN column, UINTN row) {
  if (column >= gColumns || row >= gRows) return EFI_UNSUPPORTED;
  gMode.CursorColumn = static_cast<UINT32>(column);
  gMode.CursorRow = static_cast<UINT32>(row);
  SendControl(row + 1, column + 1, u'H');
  return EFI_SUCCESS;
}

EFI_STATUS ClearScreen(Output self) {
  Send(u"\033[2J\033[0m");
  SendControl(gRows + 1, 1, u'H');
  Send(gFooter);
  Send(u"\033[K");
  SetAttribute(self, gMode.Attribute);
  return SetCursorPosition(self, 0, 0);
}

constinit EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL gOutput{
    .Reset = [](Output self, BOOLEAN) { return ClearScreen(self); },
    .OutputString =
        [](Output, const CHAR16* text) {
          Send(text);
          if (std::u16string_view{text}.ends_with(ExtraColumn)) Send(u" ");  // Its character went to the next line.
          return EFI_SUCCESS;
        },
    .TestString = [](Output, const CHAR16*) { return EFI_SUCCESS; },
    .QueryMode =
        [](Output, UINTN mode, UINTN* columns, UINTN* rows) {
          *columns = gColumns;
          *rows = gRows;
          return mode == 0 ? EFI_SUCCESS : EFI_UNSUPPORTED;
        },
    .SetMode = [](Output self, UINTN mode) { return mode == 0 ? ClearScreen(self) : EFI_UNSUPPORTED; },
    .SetAttribute = SetAttribute,
    .ClearScreen = ClearScreen,
    .SetCursorPosition = SetCursorPosition,
    .EnableCursor =
        [](Output, BOOLEAN visible) {
          gMode.CursorVisible = visible;
          Send(visible ? u"\033[?25h" : u"\033[?25l");
          return EFI_SUCCESS;
        },
    .Mode = &gMode,
};

bool HasInput() {
  UINT32 control = 0;
  return !IsError(gSerial->GetControl(gSerial, &control)) && (control & EFI_SERIAL_INPUT_BUFFER_EMPTY) == 0;
}

/// 0 if nothing comes in the time that the rest of an escape sequence would take.
CHAR16 Receive() {
  constexpr int PatienceMilliseconds = 100;
  for (int waited = 0; !HasInput(); ++waited) {
    if (waited == PatienceMilliseconds) return 0;
    gBootServices->Stall(1000);
  }
  UINT8 byte = 0;
  UINTN size = sizeof byte;
  gSerial->Read(gSerial, &size, &byte);
  return byte;
}

/// Reads what follows an Esc. 0 for a key that the browser has no use for.
UINT16 ReceiveScanCode() {
  struct Key {
    std::u16string_view Sequence;  ///< After "Esc [" or "Esc O".
    UINT16 ScanCode;
  };
  constexpr Key Keys[] = {
      {u"A", 0x01},  {u"B", 0x02},  {u"C", 0x03},   {u"D", 0x04},    // Up, down, right, left
      {u"5~", 0x09}, {u"6~", 0x0A}, {u"20~", 0x13}, {u"21~", 0x14},  // Page up, page down, F9, F10
  };
  constexpr UINT16 EscapeScanCode = 0x17;

  if (const CHAR16 introducer = Receive(); introducer != u'[' && introducer != u'O') return EscapeScanCode;
  TextBuffer sequence;
  for (CHAR16 next = u'0'; next != 0 && next < u'@';) sequence.Append(next = Receive());
  for (const Key& key : Keys) {
    if (key.Sequence == sequence.View()) return key.ScanCode;
  }
  return 0;
}

EFI_STATUS ReadKeyStroke(EFI_SIMPLE_TEXT_INPUT_PROTOCOL* /*self*/, EFI_INPUT_KEY* key) {
  constexpr CHAR16 Delete = 0x7F;  // What terminals send for the backspace key.
  if (!HasInput()) return EFI_NOT_READY;
  const CHAR16 character = Receive();
  *key = character == Escape ? EFI_INPUT_KEY{ReceiveScanCode(), 0}
                             : EFI_INPUT_KEY{0, character == Delete ? u'\b' : character};
  return key->ScanCode != 0 || key->UnicodeChar != 0 ? EFI_SUCCESS : EFI_NOT_READY;
}

constinit EFI_SIMPLE_TEXT_INPUT_PROTOCOL gInput{
    .Reset = [](EFI_SIMPLE_TEXT_INPUT_PROTOCOL*, BOOLEAN) { return EFI_SUCCESS; },
    .ReadKeyStroke = ReadKeyStroke,
    .WaitForKey = nullptr,
};

void SignalIfKeyWaits(EFI_EVENT event, void* /*context*/) {
  if (HasInput()) gBootServices->SignalEvent(event);
}

}  // namespace

EFI_STATUS AttachTerminal(EFI_HANDLE agent, UINT16 columns, UINT16 rows, std::u16string_view footer) {
  const HandleList ports{EFI_SERIAL_IO_PROTOCOL::Guid};
  if (ports.size() == 0) return EFI_NOT_FOUND;

  // Opening the port exclusively makes the stock console let go of it.
  void* serial = nullptr;
  EFI_STATUS status = gBootServices->OpenProtocol(*ports.begin(), &EFI_SERIAL_IO_PROTOCOL::Guid, &serial, agent,
                                                  nullptr, EFI_OPEN_PROTOCOL_EXCLUSIVE);
  if (IsError(status)) return status;
  gSerial = static_cast<EFI_SERIAL_IO_PROTOCOL*>(serial);
  status = gBootServices->CreateEvent(EVT_NOTIFY_WAIT, TPL_NOTIFY, SignalIfKeyWaits, nullptr, &gInput.WaitForKey);
  if (IsError(status)) return status;

  gColumns = columns - 1;  // A line that the browser begins behind an ExtraColumn is one column wider than it thinks.
  gRows = rows - 1;
  gFooter = footer;
  gSystemTable->ConIn = &gInput;
  gSystemTable->ConOut = &gOutput;
  UpdateTableCrc(gSystemTable->Hdr);
  return ClearScreen(&gOutput);
}

void Print(const CHAR16* text) { gSystemTable->ConOut->OutputString(gSystemTable->ConOut, text); }
