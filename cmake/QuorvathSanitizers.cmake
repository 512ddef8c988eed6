# Instrumentation that every target gets through quorvath_settings.
#   QUORVATH_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first report.
#   QUORVATH_FUZZERS:  the same, plus libFuzzer's coverage instrumentation (clang only); the
#                      fuzz executables add -fsanitize=fuzzer themselves.
option(QUORVATH_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUORVATH_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVATH_FUZZERS needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

if(QUORVATH_SANITIZE OR QUORVATH_FUZZERS)
    set(quorvath_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    target_compile_options(quorvath_settings INTERFACE ${quorvath_sanitizer_flags} -fno-omit-frame-pointer)
    target_link_options(quorvath_settings INTERFACE ${quorvath_sanitizer_flags})
endif()

if(QUORVATH_FUZZERS)
    target_compile_options(quorvath_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()
