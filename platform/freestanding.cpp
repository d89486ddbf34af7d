// The routines that the compiler expects of a C library, for images that have none.
// Copying and filling go by 64-bit words: start-up moves the whole package list through them.
#include <cstring>

#include "platform/uefi/types.h"

extern "C" {

void* memcpy(void* destination, const void* source, UINTN size) {
  void* next = destination;
  UINTN words = size / sizeof(UINT64);
  UINTN bytes = size % sizeof(UINT64);
  asm volatile("rep movsq" : "+D"(next), "+S"(source), "+c"(words) : : "memory");
  asm volatile("rep movsb" : "+D"(next), "+S"(source), "+c"(bytes) : : "memory");
  return destination;
}

void* memset(void* destination, int value, UINTN size) {
  const UINT64 pattern = UINT64{static_cast<UINT8>(value)} * 0x0101010101010101;
  void* next = destination;
  UINTN words = size / sizeof(UINT64);
  UINTN bytes = size % sizeof(UINT64);
  asm volatile("rep stosq" : "+D"(next), "+c"(words) : "a"(pattern) : "memory");
  asm volatile("rep stosb" : "+D"(next), "+c"(bytes) : "a"(pattern) : "memory");
  return destination;
}

int memcmp(const void* left, const void* right, UINTN size) {
  const auto* a = static_cast<const UINT8*>(left);
  const auto* b = static_cast<const UINT8*>(right);
  for (UINTN i = 0; i < size; ++i) {
    if (a[i] != b[i]) return a[i] - b[i];
  }
  return 0;
}

}  // extern "C"
