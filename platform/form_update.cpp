#include "platform/form_update.h"

#include <algorithm>

#include "platform/services.h"

namespace {

struct [[gnu::packed]] EFI_IFR_REF3 {
  EFI_IFR_OP_HEADER Header;
  EFI_STRING_ID Prompt;
  EFI_STRING_ID Help;
  EFI_QUESTION_ID QuestionId;
  UINT16 VarStoreId = 0;
  UINT16 VarOffset = 0;
  UINT8 Flags = 0;
  EFI_FORM_ID FormId;
  EFI_QUESTION_ID TargetQuestionId = 0;
  EFI_GUID FormSetId;
};
static_assert(sizeof(EFI_IFR_REF3) == 33);

constexpr Field<EFI_HII_PACKAGE_LIST_HEADER> ListHeader{0};
constexpr Field<UINT32> ListLength{offsetof(EFI_HII_PACKAGE_LIST_HEADER, PackageLength)};
constexpr Field<EFI_HII_PACKAGE_HEADER> PackageHeader{0};

constexpr Field<EFI_IFR_OP_HEADER> OpHeader{0};
constexpr Field<EFI_GUID> OpGuid{2};       // Of a formset or a GUID opcode
constexpr Field<EFI_FORM_ID> OpFormId{2};  // Of a form
constexpr Field<EFI_QUESTION_ID> OpQuestionId{offsetof(EFI_IFR_REF3, QuestionId)};
constexpr Field<IfrExtension> OpExtension{OpGuid.End()};
constexpr Field<UINT16> OpExtensionValue{OpExtension.End()};

/// Moves `records` past the one that it returns. Empty at their end, and at one whose length cannot be right.
template <typename Header>
Bytes TakeRecord(Bytes& records, Field<Header> header) {
  const UINTN length = header.ReadOrZero(records).Length;
  return length < sizeof(Header) ? Bytes{} : TakeBytes(records, length);
}

bool Is(Bytes opcode, IfrOp op) { return OpHeader.ReadOrZero(opcode).OpCode == op; }

bool IsLabel(Bytes opcode, UINT16 label) {
  return Is(opcode, IfrOp::Guid) && OpGuid.Read(opcode) == IfrExtensionGuid &&
         OpExtension.Read(opcode) == IfrExtension::Label && OpExtensionValue.Read(opcode) == label;
}

bool IsReplacedBy(Bytes opcode, Bytes update) {
  if (!Is(opcode, IfrOp::Ref) || OpHeader.ReadOrZero(opcode).Scope != 0) return false;
  for (Bytes added; !(added = TakeRecord(update, OpHeader)).empty();) {
    if (Is(added, IfrOp::Ref) && OpQuestionId.Read(added) == OpQuestionId.Read(opcode)) return true;
  }
  return false;
}

/// Copies form packages and makes the insertion on the way.
class FormEditor {
 public:
  FormEditor(const FormAddress& form, UINT16 label, Bytes update) : form_(form), label_(label), pending_(update) {}

  /// False if the package is malformed.
  bool Copy(Bytes package, ByteWriter& copy) {
    const UINTN start = copy.Written().size();
    copy.Append(TakeBytes(package, PackageHeader.End()));
    for (Bytes opcode; !(opcode = TakeRecord(package, OpHeader)).empty();) CopyOpcode(opcode, copy);

    const MutableBytes copied = copy.Written().subspan(start);
    PackageHeader.Write(copied, PackageHeaderOf(EFI_HII_PACKAGE_FORMS, copied.size()));
    return package.empty();
  }

 private:
  void CopyOpcode(Bytes opcode, ByteWriter& copy) {
    if (Is(opcode, IfrOp::FormSet)) inFormset_ = OpGuid.Read(opcode) == form_.Formset;
    if (Is(opcode, IfrOp::Form)) inForm_ = inFormset_ && OpFormId.Read(opcode) == form_.Form;
    if (inForm_ && IsReplacedBy(opcode, inserted_)) return;
    copy.Append(opcode);
    if (inForm_ && inserted_.empty() && IsLabel(opcode, label_)) {
      inserted_ = std::exchange(pending_, {});
      copy.Append(inserted_);
    }
  }

  const FormAddress& form_;
  UINT16 label_;
  Bytes pending_;
  Bytes inserted_;
  bool inFormset_ = false;
  bool inForm_ = false;
};

}  // namespace

void AppendRefOpCode(const FormAddress& target, EFI_STRING_ID prompt, EFI_STRING_ID help, EFI_QUESTION_ID id,
                     UpdateBuffer& update) {
  update.Opcodes.Append(BytesOf(EFI_IFR_REF3{
      .Header = {.OpCode = IfrOp::Ref, .Length = sizeof(EFI_IFR_REF3), .Scope = 0},
      .Prompt = prompt,
      .Help = help,
      .QuestionId = id,
      .FormId = target.Form,
      .FormSetId = target.Formset,
  }));
}

EFI_STATUS UpdateFormAtLabel(EFI_HII_HANDLE hiiHandle, const FormAddress& form, UINT16 label,
                             const UpdateBuffer& update) {
  const auto* database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  if (database == nullptr) return EFI_NOT_READY;

  PoolBuffer original;
  const EFI_STATUS status = ReadAllocated(
      original, [&](UINTN* size, void* data) { return database->ExportPackageLists(database, hiiHandle, size, data); });
  if (IsError(status)) return status;

  const Bytes opcodes = update.Opcodes.Written();
  const PoolBuffer updated = PoolBuffer::Zeroed(original.size() + opcodes.size());
  if (!updated) return EFI_OUT_OF_RESOURCES;

  Bytes exported = original;
  Bytes packages = TakeBytes(exported, ListLength.ReadOrZero(exported));
  ByteWriter copy{updated};
  copy.Append(TakeBytes(packages, ListHeader.End()));
  FormEditor editor{form, label, opcodes};
  for (Bytes package; !(package = TakeRecord(packages, PackageHeader)).empty();) {
    if (PackageHeader.ReadOrZero(package).Type != EFI_HII_PACKAGE_FORMS) {
      copy.Append(package);
    } else if (!editor.Copy(package, copy)) {
      return EFI_VOLUME_CORRUPTED;
    }
  }
  if (!packages.empty() || copy.Written().empty()) return EFI_VOLUME_CORRUPTED;

  ListLength.Write(updated, static_cast<UINT32>(copy.Written().size()));
  return database->UpdatePackageList(database, hiiHandle, updated.data());
}
