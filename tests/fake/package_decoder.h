// Takes HII packages apart. It shares no code with the encoder, and throws at anything malformed.
#pragma once

#include <map>
#include <string>

#include "tests/fake/blob.h"

namespace fake {

/// The packages of a list, each with its header, the end package included.
std::vector<Blob> SplitPackageList(const Blob& list);

std::string LanguageOf(const Blob& stringPackage);

/// By string id. Ids that the language skips are absent.
std::map<UINT16, std::u16string> DecodeStrings(const Blob& stringPackage);

/// Each opcode with its header.
std::vector<Blob> SplitOpcodes(const Blob& formPackage);

}  // namespace fake
