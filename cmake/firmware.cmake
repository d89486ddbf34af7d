# The UEFI images: the driver, and the applications that run it in the virtual machine.
set(LINKER_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/uefi_image.ld)
set(UEFI_OPTIONS -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -mno-red-zone -mno-stack-arg-probe
    -mno-ms-bitfields)
# Optimizing the whole program drops what nobody calls; the linker's plug-in for that misreads inline variables in
# this object format. Inlining the span and field accessors takes less room than calling them. Inlined copies go
# byte by byte, so those are left to platform/freestanding.cpp.
set(SIZE_OPTIONS -Oz -flto -flto-partition=one -ffat-lto-objects -fno-use-linker-plugin -fbuiltin -fno-ident
    -malign-data=abi -mgeneral-regs-only --param=max-inline-insns-size=8 -mstringop-strategy=libcall)
add_compile_options(-ffreestanding ${UEFI_OPTIONS} ${SIZE_OPTIONS})
add_link_options(${UEFI_OPTIONS} ${SIZE_OPTIONS} -fwhole-program -Werror -nostdlib -s -T ${LINKER_SCRIPT}
                 LINKER:-e,_ModuleEntryPoint,--dynamicbase,--nxcompat,--no-insert-timestamp,--image-base=0)

# The compiler emits calls to these routines after link-time optimization has dropped what nobody calls.
set_source_files_properties(platform/freestanding.cpp PROPERTIES COMPILE_OPTIONS "-fno-lto;-fno-builtin")
add_library(platform OBJECT ${PLATFORM_SOURCES} ${BARE_METAL_SOURCES})

function(add_uefi_image name subsystem)
  add_executable(${name} ${ARGN} $<TARGET_OBJECTS:platform>)
  target_link_options(${name} PRIVATE LINKER:--subsystem,${subsystem})
  set_target_properties(${name} PROPERTIES SUFFIX .efi RUNTIME_OUTPUT_DIRECTORY ${OUTPUT_DIR}
                        LINK_DEPENDS ${LINKER_SCRIPT})
endfunction()
set(APPLICATION 10)
set(BOOT_SERVICE_DRIVER 11)

add_uefi_image(AdvancedSetup ${BOOT_SERVICE_DRIVER} ${DRIVER_SOURCES} ${DRIVER_DATA})
# Code is generated at link time, so that is where frames are checked and their sizes recorded.
target_link_options(AdvancedSetup PRIVATE -Wstack-usage=2048 -fstack-usage -dumpdir ${CMAKE_BINARY_DIR}/AdvancedSetup.)

add_library(board OBJECT EXCLUDE_FROM_ALL
            emulator/board.cpp emulator/language_fallback.cpp emulator/terminal.cpp ${PLATFORM_DATA})
function(add_board_application name source)
  add_uefi_image(${name} ${APPLICATION} EXCLUDE_FROM_ALL ${source} $<TARGET_OBJECTS:board>)
endfunction()
add_board_application(Board emulator/main.cpp)
add_board_application(Inspector tests/vm/inspector.cpp)
add_board_application(Benchmark tests/bench/benchmark.cpp)
