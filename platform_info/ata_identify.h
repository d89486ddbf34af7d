// What a drive says about itself in its ATA IDENTIFY data.
#pragma once

#include "platform/bytes.h"
#include "platform/text_buffer.h"

inline constexpr UINT32 IdentifyDataSize = 512;

/// The start of the model's name, and the drive's size or kind: "DISK MODEL 012 - 500.1 GB".
TextBuffer DescribeDrive(Bytes identify);
