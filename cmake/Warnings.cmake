# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler warnings of the project's own code, as the usage requirement of one target:
# karu_core links it publicly, so every library, program and test built on the game compiles
# with them, whichever folder it is added in.
add_library(karu_warnings INTERFACE)
target_compile_options(karu_warnings INTERFACE -Wall -Wextra -Wpedantic)

# The developers' build: every warning stops it, and two more kinds are checked. Plain -Wshadow
# stays off: g++ 12 reports a scoped enumerator (Stone::kBlack) as shadowing the namespace's
# constant of the same name, and GoogleTest's parameter-name macro as shadowed by any
# generator lambda whose parameter is called info.
option(KARU_STRICT "Treat warnings as errors and check conversions and shadowed locals" OFF)
if(KARU_STRICT)
  target_compile_options(karu_warnings INTERFACE -Werror -Wconversion -Wshadow=compatible-local)
endif()
