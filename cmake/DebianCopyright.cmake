# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copyright file of the Debian package, in Debian's machine-readable format: the
# repository's own licence statement, followed by the licences it names, each pointed at the
# copy of its text that every Debian system carries.
set(KARU_LICENCE_STATEMENT ${PROJECT_SOURCE_DIR}/.reuse/dep5)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KARU_LICENCE_STATEMENT})
file(READ ${KARU_LICENCE_STATEMENT} KARU_COPYRIGHT)
string(STRIP "${KARU_COPYRIGHT}" KARU_COPYRIGHT)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/copyright @ONLY CONTENT [[@KARU_COPYRIGHT@

License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify it under
 the terms of the GNU General Public License as published by the Free Software
 Foundation, either version 3 of the License, or (at your option) any later
 version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
 FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in "/usr/share/common-licenses/GPL-3".

License: CC0-1.0
 To the extent possible under law, the authors have dedicated all copyright and
 related and neighboring rights to this file to the public domain worldwide.
 This file is distributed without any warranty.
 .
 On Debian systems, the complete text of the Creative Commons CC0 1.0 Universal
 Public Domain Dedication can be found in "/usr/share/common-licenses/CC0-1.0".
]])
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
