#include "platform/browser_store.h"

#include "platform/pool_buffer.h"
#include "platform/services.h"
#include "platform/text_buffer.h"
#include "platform/uefi/hii_protocols.h"

namespace {

// The browser deals in the elements of a configuration string alone. The routing protocol wants a header in front of
// them, but does not care what it names.
constexpr std::u16string_view AnyConfigHdr = u"GUID=00000000000000000000000000000000&NAME=0000&PATH=00&";

struct BrowserProtocols {
  EFI_STATUS Locate() {
    const EFI_STATUS status = LocateProtocol(Browser);
    return IsError(status) ? status : LocateProtocol(Routing);
  }

  const EFI_FORM_BROWSER2_PROTOCOL* Browser = nullptr;
  const EFI_HII_CONFIG_ROUTING_PROTOCOL* Routing = nullptr;
};

}  // namespace

EFI_STATUS ReadBrowserVarStore(const EFI_GUID& guid, const CHAR16* name, MutableBytes block) {
  BrowserProtocols protocols;
  if (const EFI_STATUS status = protocols.Locate(); IsError(status)) return status;

  PoolBuffer elements;
  const EFI_STATUS status = ReadAllocated(elements, [&](UINTN* size, void* data) {
    return protocols.Browser->BrowserCallback(protocols.Browser, size, static_cast<CHAR16*>(data), true, &guid, name);
  });
  if (IsError(status)) return status;

  const Bytes header{reinterpret_cast<const UINT8*>(AnyConfigHdr.data()), AnyConfigHdr.size() * sizeof(CHAR16)};
  const PoolBuffer config = PoolBuffer::Zeroed(header.size() + elements.size() + sizeof(CHAR16));
  if (!config) return EFI_OUT_OF_RESOURCES;
  ByteWriter writer{config};
  writer.Append(header);
  writer.Append(elements);

  UINTN size = block.size();
  const CHAR16* progress = nullptr;
  return protocols.Routing->ConfigToBlock(protocols.Routing, config.As<CHAR16>().data(), block.data(), &size,
                                          &progress);
}

EFI_STATUS WriteBrowserVarStore(const EFI_GUID& guid, const CHAR16* name, Bytes block) {
  BrowserProtocols protocols;
  if (const EFI_STATUS status = protocols.Locate(); IsError(status)) return status;

  TextBuffer request;
  request.Append(AnyConfigHdr).Append(u"OFFSET=0&WIDTH=").FormatHex(block.size());
  CHAR16* config = nullptr;
  const CHAR16* progress = nullptr;
  const EFI_STATUS status = protocols.Routing->BlockToConfig(protocols.Routing, request.Text(), block.data(),
                                                             block.size(), &config, &progress);
  if (IsError(status)) return status;

  const UINTN length = std::u16string_view{config}.size();
  const PoolBuffer owner = PoolBuffer::Adopt(config, (length + 1) * sizeof(CHAR16));
  const std::span elements = owner.As<CHAR16>().subspan(AnyConfigHdr.size());
  UINTN size = elements.size_bytes();
  return protocols.Browser->BrowserCallback(protocols.Browser, &size, elements.data(), false, &guid, name);
}
