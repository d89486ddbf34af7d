// A growing little-endian byte sequence.
#pragma once

#include <vector>

#include "platform/bytes.h"
#include "platform/uefi/ifr.h"

namespace forms {

struct Blob : std::vector<UINT8> {
  /// Each value takes the size of its type.
  template <typename... Values>
  Blob& Put(const Values&... values) {
    (Append(BytesOf(values)), ...);
    return *this;
  }

  Blob& PutNumber(UINT32 value, UINTN width) { return Append(BytesOf(value).first(width)); }

  Blob& PutZeros(UINTN count) {
    resize(size() + count);
    return *this;
  }

  Blob& Append(Bytes bytes) {
    for (const UINT8 byte : bytes) push_back(byte);
    return *this;
  }
};

inline Blob HiiPackage(UINT8 type, const Blob& body) {
  return Blob{}.Put(PackageHeaderOf(type, sizeof(EFI_HII_PACKAGE_HEADER) + body.size())).Append(body);
}

}  // namespace forms
