// The HII package formats and the Internal Forms Representation (IFR), as far as this driver writes or reads them.
#pragma once

#include "platform/uefi/types.h"

using EFI_STRING_ID = UINT16;
using EFI_FORM_ID = UINT16;
using EFI_QUESTION_ID = UINT16;

struct EFI_HII_PACKAGE_LIST_HEADER {
  EFI_GUID PackageListGuid;
  UINT32 PackageLength;  ///< Of the whole list, this header included.
};

/// A package opens with 24 bits of length, which counts these four bytes too, and 8 bits of type.
struct EFI_HII_PACKAGE_HEADER {
  UINT32 Length : 24;
  UINT32 Type : 8;
};
static_assert(sizeof(EFI_HII_PACKAGE_HEADER) == 4);

constexpr EFI_HII_PACKAGE_HEADER PackageHeaderOf(UINT8 type, UINTN length) {
  return {static_cast<UINT32>(length) & 0xFFFFFF, type};
}

enum : UINT8 {
  EFI_HII_PACKAGE_FORMS = 0x02,
  EFI_HII_PACKAGE_STRINGS = 0x04,
  EFI_HII_PACKAGE_END = 0xDF,
};

enum : UINT8 {
  EFI_HII_SIBT_END = 0x00,
  EFI_HII_SIBT_STRING_UCS2 = 0x14,
  EFI_HII_SIBT_SKIP2 = 0x21,
};

enum class IfrOp : UINT8 {
  Form = 0x01,
  Subtitle = 0x02,
  Text = 0x03,
  OneOf = 0x05,
  Numeric = 0x07,
  OneOfOption = 0x09,
  SuppressIf = 0x0A,
  Action = 0x0C,
  FormSet = 0x0E,
  Ref = 0x0F,
  And = 0x15,
  Or = 0x16,
  Not = 0x17,
  GrayOutIf = 0x19,
  String = 0x1C,
  DisableIf = 0x1E,
  VarStore = 0x24,
  VarStoreEfi = 0x26,
  End = 0x29,
  Equal = 0x2F,
  NotEqual = 0x30,
  GreaterEqual = 0x32,
  LessThan = 0x33,
  LessEqual = 0x34,
  BitwiseAnd = 0x35,
  QuestionRef1 = 0x40,
  Uint64 = 0x45,
  True = 0x46,
  Default = 0x5B,
  DefaultStore = 0x5C,
  Guid = 0x5F,
  Security = 0x60,
};

struct EFI_IFR_OP_HEADER {
  IfrOp OpCode;
  UINT8 Length : 7;  ///< Counts this header too.
  UINT8 Scope : 1;
};
static_assert(sizeof(EFI_IFR_OP_HEADER) == 2);

enum : UINT8 {
  EFI_IFR_FLAG_READ_ONLY = 0x01,
  EFI_IFR_FLAG_CALLBACK = 0x04,
  EFI_IFR_FLAG_RESET_REQUIRED = 0x10,
};

enum class IfrType : UINT8 { Uint8 = 0, Uint16 = 1, Uint32 = 2, Boolean = 4, String = 7 };

inline constexpr UINT8 EFI_IFR_DISPLAY_UINT_DEC = 0x10;

enum : UINT16 {
  EFI_HII_DEFAULT_CLASS_STANDARD = 0,
  EFI_HII_DEFAULT_CLASS_MANUFACTURING = 1,
};

/// Tags the GUID opcodes that carry one IfrExtension and a 16-bit value.
inline constexpr EFI_GUID IfrExtensionGuid = "0F0B1735-87A0-4193-B266-538C38AF48CE"_guid;
enum class IfrExtension : UINT8 { Label = 0, Class = 3, Subclass = 4 };

inline constexpr EFI_GUID EFI_HII_PLATFORM_SETUP_FORMSET_GUID = "93039971-8545-4B04-B45E-32EB8326040E"_guid;
inline constexpr EFI_GUID EFI_USER_INFO_ACCESS_SETUP_ADMIN_GUID = "85B75607-F7CE-471E-B7E4-2AEA5F7232EE"_guid;
