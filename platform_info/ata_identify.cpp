#include "platform_info/ata_identify.h"

#include "platform/bit_field.h"

namespace {

template <typename T = UINT16>
constexpr Field<T> AtWord(UINTN word) {
  return {2 * word};
}

constexpr auto GeneralConfiguration = AtWord(0);
constexpr Bit Atapi{15};

constexpr auto ShownModel = AtWord<std::array<UINT8, 14>>(27);  // The page has no room for all 40 characters.

constexpr auto Sectors28Bit = AtWord<UINT32>(60);

constexpr auto CommandSetsSupported = AtWord(83);
constexpr Bit Addresses48Bit{10};
constexpr auto Sectors48Bit = AtWord<UINT64>(100);

constexpr auto SectorSizeInfo = AtWord(106);
constexpr BitField<UINT8> SectorSizeValidity{15, 14};
constexpr UINT8 Valid = 0b01;
constexpr Bit LongLogicalSectors{12};
constexpr auto WordsPerLogicalSector = AtWord<UINT32>(117);

void AppendModel(TextBuffer& text, Bytes identify) {
  const auto model = ShownModel.ReadOrZero(identify);
  for (UINTN i = 0; i < model.size(); ++i) {
    const UINT8 character = model[i ^ 1];  // The first character of a word is its high byte.
    if (character == 0) return;
    text.Append(character);
  }
}

UINT64 SectorCount(Bytes identify) {
  return Addresses48Bit.IsSetIn(CommandSetsSupported.ReadOrZero(identify)) ? Sectors48Bit.ReadOrZero(identify)
                                                                           : Sectors28Bit.ReadOrZero(identify);
}

UINT64 BytesPerSector(Bytes identify) {
  const UINT16 info = SectorSizeInfo.ReadOrZero(identify);
  const bool isLong = SectorSizeValidity.Of(info) == Valid && LongLogicalSectors.IsSetIn(info);
  return isLong ? UINT64{2} * WordsPerLogicalSector.ReadOrZero(identify) : 512;
}

/// With one decimal, which is not rounded.
void AppendThousandths(TextBuffer& text, UINT64 thousandths, std::u16string_view unit) {
  text.FormatDecimal(thousandths / 1000).Append(u'.').FormatDecimal(thousandths % 1000 / 100).Append(unit);
}

}  // namespace

TextBuffer DescribeDrive(Bytes identify) {
  TextBuffer text;
  AppendModel(text, identify);
  text.Append(u" - ");
  if (Atapi.IsSetIn(GeneralConfiguration.ReadOrZero(identify))) return text.Append(u"ATAPI");

  const UINT64 megabytes = SectorCount(identify) / 1000 * BytesPerSector(identify) / 1000;
  const UINT64 gigabytes = megabytes / 1000;
  if (gigabytes < 10000) {
    AppendThousandths(text, megabytes, u" GB");
  } else {
    AppendThousandths(text, gigabytes, u" TB");
  }
  return text;
}
