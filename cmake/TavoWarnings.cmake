# Warnings for the project's own targets. Third-party headers come in as
# system headers and are not held to them. Warnings are errors only where
# TAVO_WARNINGS_AS_ERRORS asks for it (the test command does): a newer
# compiler with a new warning must not break a user's build.

function(tavo_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TAVO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
