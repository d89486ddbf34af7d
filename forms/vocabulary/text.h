// The texts of the pages and their translations.
#pragma once

#include <string>
#include <vector>

#include "platform/uefi/ifr.h"

namespace forms {

/// An English text, in UTF-8. Written `{472, "PCIe Speed"}` it keeps that string id; written `"PCIe Speed"` it gets a
/// free id from the encoder, which is all that a new text needs unless code refers to it.
struct Text {
  static constexpr EFI_STRING_ID AnyId = 0;

  Text(EFI_STRING_ID id, std::string english) : Id(id), English(std::move(english)) {}
  Text(const char* english) : Text(AnyId, english) {}

  EFI_STRING_ID Id;
  std::string English;
};

inline const Text NoText{1189, ""};

/// What an item says about itself: in its row, and in the help pane.
struct Label {
  Text Prompt;
  Text Help;
};

/// Translates every text of the formset that reads exactly as `English`. A language that is left out shows the English.
struct Translation {
  const char* English = nullptr;
  const char* French = nullptr;
  const char* Japanese = nullptr;
  const char* Korean = nullptr;
  const char* TraditionalChinese = nullptr;
  const char* SimplifiedChinese = nullptr;
};
using Translations = std::vector<Translation>;

}  // namespace forms
