// Gives every text of a formset its string id, and encodes the string packages.
#pragma once

#include <map>
#include <string>

#include "forms/encoder/blob.h"
#include "forms/encoder/formset_index.h"

namespace forms {

class StringTable {
 public:
  /// Throws FormsetError.
  StringTable(const Formset& formset, const FormsetIndex& index);

  EFI_STRING_ID IdOf(const Text& text) const;

  /// One package per language, back to back, English first.
  Blob EncodePackages() const;

 private:
  struct Language;
  struct Entry {
    std::string English;
    std::string Place;
  };

  void AddTranslations(const Translations& translations);
  const char* TextIn(const Language& language, UINTN id) const;
  Blob EncodePackage(const Language& language) const;

  std::map<UINTN, Entry> entries_;
  std::map<std::string, EFI_STRING_ID> assignedIds_;
  std::map<std::string, Translation> translations_;
  UINTN lastId_;
};

}  // namespace forms
