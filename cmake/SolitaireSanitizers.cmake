# SOLITAIRE_SANITIZE=ON builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer. Any finding stops the program with an error,
# so a test that meets one fails.
option(SOLITAIRE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SOLITAIRE_SANITIZE)
  set(solitaire_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${solitaire_sanitizers})
  add_link_options(${solitaire_sanitizers})
endif()
