# Project-wide compiler settings: warnings, optional -Werror and sanitizers.
# IEEE semantics matter to the loan engine: never add -ffast-math or similar.
add_compile_options(-Wall -Wextra -Wpedantic)
if(MG_WERROR)
  add_compile_options(-Werror)
endif()
if(MG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# Keep Qt's string conversions explicit.
add_compile_definitions(QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS
                        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
