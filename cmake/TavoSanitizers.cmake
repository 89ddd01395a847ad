# Sanitizer and fuzzing instrumentation, applied to every target of the build.

if(TAVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(TAVO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(TAVO_FUZZ)
  # Coverage instrumentation for the library code; the fuzz targets add the
  # libFuzzer driver when they link (see TavoFuzz.cmake).
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The flags a program built outside this tree against the library needs to
# match it (used by the installation test).
set(TAVO_HOST_SANITIZER_FLAGS "")
if(TAVO_TSAN)
  set(TAVO_HOST_SANITIZER_FLAGS "-fsanitize=thread -fno-omit-frame-pointer")
endif()
if(TAVO_SANITIZE)
  set(TAVO_HOST_SANITIZER_FLAGS "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
endif()
