#include "platform/hardware.h"

#include "platform/bit_field.h"

namespace {

template <typename T>
volatile T& Register(UINTN address) {
  return *reinterpret_cast<volatile T*>(address);
}

}  // namespace

CpuidResult CpuidEx(UINT32 leaf, UINT32 subLeaf) {
  CpuidResult result{};
  asm volatile("cpuid"
               : "=a"(result.Eax), "=b"(result.Ebx), "=c"(result.Ecx), "=d"(result.Edx)
               : "a"(leaf), "c"(subLeaf));
  return result;
}

UINT64 ReadMsr64(UINT32 index) {
  UINT32 low = 0;
  UINT32 high = 0;
  asm volatile("rdmsr" : "=a"(low), "=d"(high) : "c"(index));
  return UINT64{high} << 32 | low;
}

void WriteMsr64(UINT32 index, UINT64 value) {
  asm volatile("wrmsr" : : "c"(index), "a"(static_cast<UINT32>(value)), "d"(static_cast<UINT32>(value >> 32)));
}

UINT8 ReadMmio8(UINTN address) { return Register<UINT8>(address); }
UINT16 ReadMmio16(UINTN address) { return Register<UINT16>(address); }
UINT32 ReadMmio32(UINTN address) { return Register<UINT32>(address); }
void WriteMmio32(UINTN address, UINT32 value) { Register<UINT32>(address) = value; }

UINT32 ReadPort32(UINT16 port) {
  UINT32 value = 0;
  asm volatile("inl %1, %0" : "=a"(value) : "Nd"(port));
  return value;
}

void WritePort32(UINT16 port, UINT32 value) { asm volatile("outl %0, %1" : : "a"(value), "Nd"(port)); }

bool SaveAndDisableInterrupts() {
  constexpr Bit InterruptFlag{9};
  UINT64 flags = 0;
  asm volatile("pushfq; popq %0; cli" : "=r"(flags) : : "memory");
  return InterruptFlag.IsSetIn(flags);
}

void RestoreInterrupts(bool wereEnabled) {
  if (wereEnabled) asm volatile("sti" : : : "memory");
}
