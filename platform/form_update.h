// Adding items to a form of a registered package list.
#pragma once

#include "platform/pool_buffer.h"
#include "platform/uefi/hii_protocols.h"

/// The opcodes of one form update.
struct UpdateBuffer {
  PoolBuffer Data;
  ByteWriter Opcodes{Data};
};

/// Without pool, the buffer has no room for any opcode.
inline UpdateBuffer InitUpdateBuffer(UINTN size) { return {PoolBuffer::Zeroed(size)}; }

struct FormAddress {
  EFI_GUID Formset;
  EFI_FORM_ID Form;
};

/// Appends a goto to the top of a form of any formset, if there is room for it.
void AppendRefOpCode(const FormAddress& target, EFI_STRING_ID prompt, EFI_STRING_ID help, EFI_QUESTION_ID id,
                     UpdateBuffer& update);

/// Inserts the update directly behind a label of the form. A goto further down the form that has the question id of
/// one in the update is dropped, so repeating an update does not repeat an id.
/// Registers the package list again even if it has no such label.
EFI_STATUS UpdateFormAtLabel(EFI_HII_HANDLE hiiHandle, const FormAddress& form, UINT16 label,
                             const UpdateBuffer& update);
