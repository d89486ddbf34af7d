/* A UEFI image has no imports, no constructors and no unwinding, so it needs none of the default script's tables. */
SECTIONS
{
  . = __image_base__ + __section_alignment__;
  .text : { *(.text .text.* .text$*) }
  .rdata BLOCK(__section_alignment__) : { *(.rdata .rdata.* .rdata$*) }
  .data BLOCK(__section_alignment__) : { *(.data .data.* .data$*) }
  .bss BLOCK(__section_alignment__) : { *(.bss .bss.* .bss$*) *(COMMON) }
  .reloc BLOCK(__section_alignment__) : { *(.reloc) }
  .constructors : { *(.ctors .ctors.*) }
  /DISCARD/ : { *(.pdata* .xdata* .idata* .drectve .comment) }
}
ASSERT(SIZEOF(.constructors) == 0, "Nothing runs global constructors: make the variable constinit.")
