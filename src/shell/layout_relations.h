#pragma once

#include <vector>

class QWidget;

namespace tavelin {

// Works out once, when the controls of a design have been `built` where it
// puts them, the relations between them that their looks depend on, keeps
// them on the labels, and has every label fit its caption:
// - the rule a label stands on: the highest level line of its container
//   whose top lies below the label's top, within its height or on the row
//   just below it; the letters keep a pixel clear of it;
// - the picture set into a label: a visible picture of its container that
//   starts inside the label and overlaps it; the words keep clear of it;
// - the cells of a table row: labels of one container that start at one top
//   and are closed by one rule, the first level line below their top that
//   runs under each of them. In the designs these are the rows of the
//   quick-reference grids and of the aerobic overview, and the headings on a
//   header rule; captions that merely share a top, with no rule closing them
//   together, are no row.
void relateControls(const std::vector<QWidget *> &built);

} // namespace tavelin
