# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler warnings of the project's own code, as the usage requirement of one target:
# every floor of the game links it publicly, so every library, program and test built on the
# game compiles with them, whichever folder it is added in.
add_library(karu_warnings INTERFACE)
target_compile_options(karu_warnings INTERFACE -Wall -Wextra -Wpedantic)

# The developers' build (the default preset): every warning stops it, and two more kinds are
# checked. g++'s -Wconversion leaves sign changes out in C++, and so does this build: squares,
# counts and indices are int throughout, and a cast at every container index would hide the
# narrowing conversions the check is there to find. Plain -Wshadow
# stays off: g++ 12 reports a scoped enumerator (Stone::kBlack) as shadowing the namespace's
# constant of the same name, and GoogleTest's parameter-name macro as shadowed by any
# generator lambda whose parameter is called info.
# Off without the presets, so that a newer compiler's new warning does not stop a packager's build.
option(KARU_STRICT "Treat warnings as errors and check conversions and shadowed locals" OFF)
if(KARU_STRICT)
  target_compile_options(karu_warnings INTERFACE -Werror -Wconversion -Wshadow=compatible-local)
endif()
