#include "platform/text_buffer.h"

TextBuffer& TextBuffer::Append(CHAR16 character) {
  if (length_ + 1 < characters_.size()) characters_[length_++] = character;
  return *this;
}

TextBuffer& TextBuffer::Append(std::u16string_view text) {
  for (const CHAR16 character : text) Append(character);
  return *this;
}

TextBuffer& TextBuffer::AppendDigits(UINT64 value, UINT64 base) {
  UINT64 weight = 1;
  while (value / weight >= base) weight *= base;
  for (; weight != 0; weight /= base) Append(u"0123456789ABCDEF"[value / weight % base]);
  return *this;
}
