// The fake firmware's HII database, string and routing protocols, and its browser.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/uefi/hii_protocols.h"
#include "tests/fake/blob.h"
#include "tests/fake/variable_key.h"

namespace fake {

class Firmware;

/// Holds one package list at a time.
struct HiiServices {
  void InstallIn(Firmware& firmware);

  /// What was set last, else what the package says. Nothing if the language skips the id.
  std::optional<std::u16string> Text(EFI_STRING_ID id, const std::string& language = "en-US") const;

  EFI_HII_HANDLE Handle() { return &PackageList; }

  Blob PackageList;  ///< Empty while none is registered.
  EFI_HANDLE DriverHandle = nullptr;
  std::vector<std::string> Languages;
  std::map<std::pair<std::string, EFI_STRING_ID>, std::u16string> SetTexts;

  /// The browser's unsaved copies of the stores.
  std::map<VariableKey, Blob> BrowserCopies;
};

// The pieces of configuration strings.
std::u16string ConfigHdr(const EFI_GUID& guid, std::u16string_view name);
std::u16string Range(UINTN offset, UINTN width);             ///< "&OFFSET=...&WIDTH=..."
std::u16string Assignment(UINTN offset, const Blob& bytes);  ///< The same with "&VALUE=...".

/// Applies the assignments of a configuration string. Returns the position of the first that is malformed or does not
/// fit, or the length of the string.
UINTN ApplyAssignments(std::u16string_view config, Blob& block);

}  // namespace fake
