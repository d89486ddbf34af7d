#include "core/super_io_links.h"

#include "core/driver_globals.h"
#include "core/outside_protocols.h"
#include "forms/packages.h"
#include "forms/question_ids.h"
#include "forms/string_ids.h"
#include "platform/form_update.h"
#include "platform/handle_list.h"

namespace {

constexpr UINT16 AnchorLabel = 0x41;
constexpr EFI_FORM_ID ProviderFormId = 1;
constexpr UINTN UpdateBufferSize = 4096;

struct Link {
  EFI_STRING_ID Prompt;
  EFI_QUESTION_ID QuestionId;
};

/// Counted from the last provider: each goto goes directly behind the label, so the one made last stands first.
constexpr std::array<Link, 4> Links{{
    {StrSuperIo1Page, SuperIo1PageQuestion},
    {StrSuperIo2Page, SuperIo2PageQuestion},
    {StrSuperIo3Page, SuperIo3PageQuestion},
    {StrSuperIo4Page, SuperIo4PageQuestion},
}};

void InsertLink(const SuperIoPageProtocol& provider, const Link& link) {
  UpdateBuffer update = InitUpdateBuffer(UpdateBufferSize);
  AppendRefOpCode({provider.FormsetGuid, ProviderFormId}, link.Prompt, StrSuperIoPageHelp, link.QuestionId, update);
  UpdateFormAtLabel(gHiiHandle, {AdvancedFormsetGuid, RootFormId}, AnchorLabel, update);
}

}  // namespace

void SuperIoPagesNotify(EFI_EVENT /*event*/, void* /*context*/) {
  const HandleList providers{SuperIoPageProtocol::Guid};
  UINTN following = providers.size();
  for (EFI_HANDLE handle : providers) {
    if (--following >= Links.size()) continue;
    if (const auto* provider = ProtocolOn<SuperIoPageProtocol>(handle)) InsertLink(*provider, Links[following]);
  }
}
