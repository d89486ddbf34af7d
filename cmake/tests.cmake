# The host tests.
set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(-g ${SANITIZERS})
add_link_options(${SANITIZERS})

# A module that the tests load and unload as firmware would, so that each run starts with fresh globals.
add_library(driver MODULE ${DRIVER_SOURCES} ${PLATFORM_SOURCES} ${DRIVER_DATA})
target_compile_options(driver PRIVATE -fno-exceptions -fno-rtti -fno-gnu-unique)
target_link_options(driver PRIVATE LINKER:-Bsymbolic)

find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)  # An independent CRC-32.
file(GLOB TEST_SOURCES CONFIGURE_DEPENDS tests/fake/*.cpp tests/host/*.cpp)
add_executable(host_tests ${TEST_SOURCES} ${ENCODER_SOURCES})
target_compile_definitions(host_tests PRIVATE DRIVER_MODULE="$<TARGET_FILE:driver>")
target_link_libraries(host_tests PRIVATE GTest::gmock GTest::gtest_main ZLIB::ZLIB)
set_target_properties(host_tests PROPERTIES ENABLE_EXPORTS ON)  # The driver finds the fake hardware there.
add_dependencies(host_tests driver)

enable_testing()
include(GoogleTest)
gtest_discover_tests(host_tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
