# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every program is built hardened as Debian builds its packages: a position-independent
# executable, the stack protector and stack clash protection, glibc's fortified calls in an
# optimised build, and the relocations read only with every symbol bound at start (immediate
# binding). What the C++ flags already choose, from a distribution's CPPFLAGS and CXXFLAGS, is
# kept as it is. Control-flow protection is left out: Debian 12's C start files carry no mark
# of it, so the linker drops it from every program.
#
# The source and build folders are mapped out of the compiler's output, so that the same source
# built in any folder gives the same program.
option(KARU_HARDENING "Build with the hardening flags of Debian's packages" ON)
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

if(NOT KARU_HARDENING)
  return()
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-protector")
  add_compile_options(-fstack-protector-strong)
endif()
check_cxx_compiler_flag(-fstack-clash-protection KARU_HAS_STACK_CLASH_PROTECTION)
if(KARU_HAS_STACK_CLASH_PROTECTION AND NOT CMAKE_CXX_FLAGS MATCHES "stack-clash-protection")
  add_compile_options(-fstack-clash-protection)
endif()
# glibc fortifies only optimised code, and warns in an unoptimised build that asks for it.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
