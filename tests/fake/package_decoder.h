// Takes HII packages apart. It shares no code with the encoder, and throws at anything malformed.
#pragma once

#include <map>
#include <set>
#include <string>

#include "tests/fake/blob.h"

namespace fake {

namespace ifr {

/// The first byte of an opcode.
enum : UINT8 {
  Form = 0x01,
  Subtitle = 0x02,
  Text = 0x03,
  OneOf = 0x05,
  Numeric = 0x07,
  Option = 0x09,
  SuppressIf = 0x0A,
  Action = 0x0C,
  FormSet = 0x0E,
  Ref = 0x0F,
  GrayOutIf = 0x19,
  String = 0x1C,
  DisableIf = 0x1E,
  VarStoreOp = 0x24,
  VarStoreEfi = 0x26,
  End = 0x29,
  QuestionRef = 0x40,
  Constant = 0x45,
  Default = 0x5B,
  DefaultStore = 0x5C,
  Guid = 0x5F,
  Security = 0x60,
};

inline bool IsQuestion(const Blob& op) { return std::set<UINT8>{OneOf, Numeric, Action, Ref, String}.contains(op[0]); }

}  // namespace ifr

/// The packages of a list, each with its header, the end package included.
std::vector<Blob> SplitPackageList(const Blob& list);

std::string LanguageOf(const Blob& stringPackage);

/// By string id. Ids that the language skips are absent.
std::map<UINT16, std::u16string> DecodeStrings(const Blob& stringPackage);

/// Each opcode with its header.
std::vector<Blob> SplitOpcodes(const Blob& formPackage);

}  // namespace fake
