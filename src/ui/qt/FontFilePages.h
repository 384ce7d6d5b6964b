// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace karu::qt {

// Gives back to the system the resident pages of the font files that the font engine has mapped.
// A face's first glyph sets up its hinter, which reads reference glyphs from all over the file,
// and the system maps 64 KB around each read; after that, drawing needs only the pages of the
// glyphs it draws, and a page read again comes back from the file.
//
// A font file here is a mapping that reads a TrueType or OpenType file (or a collection of them)
// from its start and cannot be written. One holding a page the process changed (so not the
// file's own) is kept whole. The search of the process's mappings ends once `files` font files
// are found, which saves reading the rest of a long list. Where the system cannot tell, nothing
// is given back. Returns the number of bytes of the mappings given back.
long ReturnFontFilePages(int files);

}  // namespace karu::qt
