#include "tests/fake/package_decoder.h"

namespace fake {
namespace {

std::vector<Blob> Split(const Blob& blob, UINTN offset, UINTN (*lengthAt)(const Blob&, UINTN)) {
  std::vector<Blob> pieces;
  while (offset < blob.size()) {
    const UINTN length = lengthAt(blob, offset);
    if (length == 0) throw std::runtime_error("a record without length");
    pieces.push_back(Slice(blob, offset, length));
    offset += length;
  }
  return pieces;
}

}  // namespace

std::vector<Blob> SplitPackageList(const Blob& list) {
  return Split(list, 20, [](const Blob& blob, UINTN offset) -> UINTN { return Get<UINT32>(blob, offset) & 0xFFFFFF; });
}

std::vector<Blob> SplitOpcodes(const Blob& formPackage) {
  return Split(formPackage, 4, [](const Blob& blob, UINTN offset) -> UINTN { return blob.at(offset + 1) & 0x7FU; });
}

std::string LanguageOf(const Blob& stringPackage) { return reinterpret_cast<const char*>(&stringPackage.at(46)); }

std::map<UINT16, std::u16string> DecodeStrings(const Blob& stringPackage) {
  std::map<UINT16, std::u16string> strings;
  UINT16 id = 1;
  for (UINTN offset = Get<UINT32>(stringPackage, 8);;) {
    const auto nextUnit = [&] { return Get<CHAR16>(stringPackage, (offset += 2) - 2); };
    const UINT8 block = stringPackage.at(offset++);
    if (block == 0x14) {
      std::u16string& text = strings[id++];
      while (const CHAR16 unit = nextUnit()) text += unit;
    } else if (block == 0x21) {
      id += nextUnit();
    } else if (block == 0x00 && offset == stringPackage.size()) {
      return strings;
    } else {
      throw std::runtime_error("an unexpected string block");
    }
  }
}

}  // namespace fake
