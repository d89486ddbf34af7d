// The privileged instructions and register accesses. Host builds link a fake in place of hardware.cpp.
#pragma once

#include "platform/uefi/types.h"

struct CpuidResult {
  UINT32 Eax;
  UINT32 Ebx;
  UINT32 Ecx;
  UINT32 Edx;
};

CpuidResult CpuidEx(UINT32 leaf, UINT32 subLeaf);
inline CpuidResult Cpuid(UINT32 leaf) { return CpuidEx(leaf, 0); }

UINT64 ReadMsr64(UINT32 index);
void WriteMsr64(UINT32 index, UINT64 value);

UINT8 ReadMmio8(UINTN address);
UINT16 ReadMmio16(UINTN address);
UINT32 ReadMmio32(UINTN address);
void WriteMmio32(UINTN address, UINT32 value);
inline void AndOrMmio32(UINTN address, UINT32 andMask, UINT32 orMask) {
  WriteMmio32(address, (ReadMmio32(address) & andMask) | orMask);
}

UINT32 ReadPort32(UINT16 port);
void WritePort32(UINT16 port, UINT32 value);

/// Returns whether they were enabled.
bool SaveAndDisableInterrupts();
void RestoreInterrupts(bool wereEnabled);
