# Warnings for the project's own targets. Third-party headers come in as
# system headers and are not held to them.

function(tavo_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
