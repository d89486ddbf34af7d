# The libFuzzer target. Coverage is collected from the driver alone, so that the fake firmware does not steer it.
set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(-g -O1 ${SANITIZERS} -Wno-sign-conversion)
add_link_options(${SANITIZERS} -fsanitize=fuzzer)

add_library(driver OBJECT ${DRIVER_SOURCES} ${PLATFORM_SOURCES} ${DRIVER_DATA})
target_compile_options(driver PRIVATE -fsanitize=fuzzer-no-link)

file(GLOB FAKE_SOURCES CONFIGURE_DEPENDS tests/fake/*.cpp)
add_executable(fuzz_driver tests/fuzz/fuzz_driver.cpp ${FAKE_SOURCES} $<TARGET_OBJECTS:driver>)
