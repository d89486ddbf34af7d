#include "tests/fake/hii.h"

#include <algorithm>
#include <charconv>

#include "tests/fake/firmware.h"
#include "tests/fake/package_decoder.h"

namespace fake {
namespace {

using Database = EFI_HII_DATABASE_PROTOCOL::This;
using Strings = EFI_HII_STRING_PROTOCOL::This;
using Routing = EFI_HII_CONFIG_ROUTING_PROTOCOL::This;

EFI_STATUS EnterWith(const char* service, EFI_HII_HANDLE handle) {
  if (handle != Fw().Hii.Handle() || Fw().Hii.PackageList.empty()) Misuse("not an HII handle");
  return Fw().Enter(service);
}

Blob CopyList(const void* list) { return Copy(list, Get<UINT32>(Copy(list, 20), 16)); }

Blob WithNul(const std::u16string& text) { return Copy(text.c_str(), 2 * (text.size() + 1)); }

std::u16string Hex(UINT64 value, int digits) {
  std::u16string text;
  while (digits-- > 0) text += u"0123456789abcdef"[value >> 4 * digits & 15];
  return text;
}

/// Moves `text` past "<key><hexadecimal digits>" and returns the digits, or none.
std::string TakeDigits(std::u16string_view& text, std::u16string_view key) {
  if (!text.starts_with(key)) return {};
  const std::u16string_view digits =
      text.substr(key.size(), text.find_first_not_of(u"0123456789abcdefABCDEF", key.size()) - key.size());
  text.remove_prefix(key.size() + digits.size());
  return {digits.begin(), digits.end()};
}

std::optional<UINT32> Number(std::string_view digits) {
  UINT32 value = 0;
  if (std::from_chars(digits.begin(), digits.end(), value, 16).ec != std::errc{}) return std::nullopt;
  return value;
}

/// The routing protocol does not care what a header names, but wants its three keys, in their order.
bool StartsWithHeader(std::u16string_view config) {
  const std::u16string_view header = config.substr(0, config.find(u"&OFFSET="));
  return header.starts_with(u"GUID=") && header.find(u"&PATH=", header.find(u"&NAME=")) != std::u16string_view::npos;
}

/// Calls `visit(offset, width, rest)` for each element that lies within the block, until it returns false.
/// Returns the position at which it stopped.
template <typename Visit>
UINTN ForEachRange(std::u16string_view config, UINTN blockSize, Visit visit) {
  for (UINTN position = std::min(config.find(u"&OFFSET="), config.size()); position < config.size();) {
    std::u16string_view rest = config.substr(position);
    const std::optional<UINT32> offset = Number(TakeDigits(rest, u"&OFFSET="));
    const std::optional<UINT32> width = Number(TakeDigits(rest, u"&WIDTH="));
    if (!offset || !width || UINTN{*offset} + *width > blockSize || !visit(*offset, *width, rest)) return position;
    position = config.size() - rest.size();
  }
  return config.size();
}

constexpr EFI_HII_DATABASE_PROTOCOL DatabaseProtocol{
    .NewPackageList =
        [](Database, const void* list, EFI_HANDLE driver, EFI_HII_HANDLE* handle) {
          if (const EFI_STATUS status = Fw().Enter("NewPackageList")) return status;
          HiiServices& hii = Fw().Hii;
          hii.PackageList = CopyList(list);
          hii.DriverHandle = driver;
          hii.Languages.clear();
          for (const Blob& package : SplitPackageList(hii.PackageList)) {
            if (package[3] == 0x04) hii.Languages.push_back(LanguageOf(package));
          }
          *handle = hii.Handle();
          return EFI_SUCCESS;
        },
    .RemovePackageList =
        [](Database, EFI_HII_HANDLE handle) {
          if (const EFI_STATUS status = EnterWith("RemovePackageList", handle)) return status;
          Fw().Hii.PackageList.clear();
          Fw().Hii.SetTexts.clear();
          return EFI_SUCCESS;
        },
    .UpdatePackageList =
        [](Database, EFI_HII_HANDLE handle, const void* list) {
          if (const EFI_STATUS status = EnterWith("UpdatePackageList", handle)) return status;
          Fw().Hii.PackageList = CopyList(list);
          return EFI_SUCCESS;
        },
    .ListPackageLists = nullptr,
    .ExportPackageLists =
        [](Database, EFI_HII_HANDLE handle, UINTN* size, void* buffer) {
          if (const EFI_STATUS status = EnterWith("ExportPackageLists", handle)) return status;
          return Deliver(Fw().Hii.PackageList, size, buffer);
        },
};

constexpr EFI_HII_STRING_PROTOCOL StringProtocol{
    .NewString = nullptr,
    .GetString =
        [](Strings, const CHAR8* language, EFI_HII_HANDLE handle, EFI_STRING_ID id, CHAR16* text, UINTN* size, void**) {
          if (const EFI_STATUS status = EnterWith("GetString", handle)) return status;
          const std::optional<std::u16string> found = Fw().Hii.Text(id, language);
          return found ? Deliver(WithNul(*found), size, text) : EFI_INVALID_LANGUAGE;
        },
    .SetString =
        [](Strings, EFI_HII_HANDLE handle, EFI_STRING_ID id, const CHAR8* language, const CHAR16* text, const void*) {
          if (const EFI_STATUS status = EnterWith("SetString", handle)) return status;
          if (std::ranges::count(Fw().Hii.Languages, language) == 0) return EFI_NOT_FOUND;
          Fw().Hii.SetTexts[{language, id}] = text;
          return EFI_SUCCESS;
        },
    .GetLanguages =
        [](Strings, EFI_HII_HANDLE handle, CHAR8* languages, UINTN* size) {
          if (const EFI_STATUS status = EnterWith("GetLanguages", handle)) return status;
          std::string list;
          for (const std::string& language : Fw().Hii.Languages) list += (list.empty() ? "" : ";") + language;
          return Deliver(Copy(list.c_str(), list.size() + 1), size, languages);
        },
};

EFI_STATUS BlockToConfig(Routing /*self*/, const CHAR16* request, const UINT8* block, UINTN size, CHAR16** config,
                         const CHAR16** progress) {
  if (const EFI_STATUS status = Fw().Enter("BlockToConfig")) return status;
  *progress = request;
  if (!StartsWithHeader(request)) return EFI_INVALID_PARAMETER;
  const std::u16string_view text = request;
  std::u16string result{text.substr(0, text.find(u"&OFFSET="))};
  *progress = request + ForEachRange(text, size, [&](UINTN offset, UINTN width, std::u16string_view&) {
                result += Assignment(offset, Copy(block + offset, width));
                return true;
              });
  if (**progress != u'\0') return EFI_INVALID_PARAMETER;
  *config = static_cast<CHAR16*>(Fw().Allocate(WithNul(result)));
  return EFI_SUCCESS;
}

EFI_STATUS ConfigToBlock(Routing /*self*/, const CHAR16* config, UINT8* block, UINTN* size, const CHAR16** progress) {
  if (const EFI_STATUS status = Fw().Enter("ConfigToBlock")) return status;
  *progress = config;
  if (!StartsWithHeader(config)) return EFI_INVALID_PARAMETER;
  Blob changed = Copy(block, *size);
  *progress = config + ApplyAssignments(config, changed);
  std::ranges::copy(changed, block);
  *size = 0;  // The real one leaves the last index that it wrote.
  return **progress == u'\0' ? EFI_SUCCESS : EFI_INVALID_PARAMETER;
}

EFI_STATUS BrowserCallback(const EFI_FORM_BROWSER2_PROTOCOL* /*self*/, UINTN* size, CHAR16* data, BOOLEAN retrieve,
                           const EFI_GUID* guid, const CHAR16* name) {
  if (const EFI_STATUS status = Fw().Enter("BrowserCallback")) return status;
  const auto copy = Fw().Hii.BrowserCopies.find(KeyOf(name, *guid));
  if (copy == Fw().Hii.BrowserCopies.end()) return EFI_NOT_FOUND;
  if (retrieve) return Deliver(WithNul(Assignment(0, copy->second).substr(1)), size, data);
  const std::u16string config = u'&' + std::u16string{data};
  if (!config.starts_with(u"&OFFSET=") || ApplyAssignments(config, copy->second) != config.size()) {
    Misuse("bad elements");
  }
  return EFI_SUCCESS;
}

constexpr EFI_HII_CONFIG_ROUTING_PROTOCOL RoutingProtocol{nullptr, nullptr, nullptr, BlockToConfig, ConfigToBlock};
constexpr EFI_FORM_BROWSER2_PROTOCOL BrowserProtocol{nullptr, BrowserCallback};

}  // namespace

void HiiServices::InstallIn(Firmware& firmware) {
  firmware.Install(EFI_HII_DATABASE_PROTOCOL::Guid, &DatabaseProtocol);
  firmware.Install(EFI_HII_STRING_PROTOCOL::Guid, &StringProtocol);
  firmware.Install(EFI_HII_CONFIG_ROUTING_PROTOCOL::Guid, &RoutingProtocol);
  firmware.Install(EFI_FORM_BROWSER2_PROTOCOL::Guid, &BrowserProtocol);
}

std::optional<std::u16string> HiiServices::Text(EFI_STRING_ID id, const std::string& language) const {
  if (const auto found = SetTexts.find({language, id}); found != SetTexts.end()) return found->second;
  for (const Blob& package : SplitPackageList(PackageList)) {
    if (package[3] != 0x04 || LanguageOf(package) != language) continue;
    if (const auto strings = DecodeStrings(package); strings.contains(id)) return strings.at(id);
  }
  return std::nullopt;
}

std::u16string ConfigHdr(const EFI_GUID& guid, std::u16string_view name) {
  std::u16string header = u"GUID=";
  for (const UINT8 byte : Pack(guid)) header += Hex(byte, 2);
  header += u"&NAME=";
  for (const CHAR16 unit : name) header += Hex(unit, 4);
  return header + u"&PATH=7fff0400";
}

std::u16string Range(UINTN offset, UINTN width) { return u"&OFFSET=" + Hex(offset, 4) + u"&WIDTH=" + Hex(width, 4); }

std::u16string Assignment(UINTN offset, const Blob& bytes) {
  std::u16string text = Range(offset, bytes.size()) + u"&VALUE=";
  std::for_each(bytes.rbegin(), bytes.rend(), [&](UINT8 byte) { text += Hex(byte, 2); });
  return text;
}

UINTN ApplyAssignments(std::u16string_view config, Blob& block) {
  return ForEachRange(config, block.size(), [&](UINTN offset, UINTN width, std::u16string_view& rest) {
    const std::string digits = TakeDigits(rest, u"&VALUE=");
    if (digits.size() != 2 * width) return false;
    for (UINTN i = 0; i < width; ++i) {
      block[offset + i] = static_cast<UINT8>(Number(digits.substr(digits.size() - 2 * i - 2, 2)).value());
    }
    return true;
  });
}

}  // namespace fake
