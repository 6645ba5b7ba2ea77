#pragma once

#include <string>
#include <vector>

class QWidget;

namespace tavelin {

class DesignedWindow;
struct DesignPart;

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
DesignedWindow *makeGlossaryWindow(QWidget *parent);
// The designs of its 26 pages, each built when its tab is first chosen.
std::vector<DesignPart> glossaryDesigns();

} // namespace tavelin
