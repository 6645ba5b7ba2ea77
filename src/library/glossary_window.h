#pragma once

#include <string>
#include <vector>

namespace tavelin {

struct WindowRegistration;

// One term of the glossary and its definition, with the places of its two
// labels on the tab page, in twips.
struct GlossaryEntry {
    char tab = 'A';
    std::string term;
    int termTop = 0;
    int definitionWidth = 0;
    int definitionHeight = 0;
    std::string definition;
};

// Every entry, tab by tab from the top down, as stored.
const std::vector<GlossaryEntry> &glossaryEntries();

// The glossary under its 26 lettered tabs; it opens on "F".
WindowRegistration glossaryWindow();

} // namespace tavelin
