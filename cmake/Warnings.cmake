# Applied to every target of ours.
function(tumblebox_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TUMBLEBOX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TUMBLEBOX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(TUMBLEBOX_FUZZ)
    # clang 14 cannot assemble the coverage tables of a coroutine that the function-type check also
    # instruments ("Cannot represent a difference across sections"), so that one check is left out.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
