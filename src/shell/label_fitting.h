#pragma once

class QWidget;

namespace tavelin {

// Captions were laid out for a narrower face than the one that stands in for
// it here; these keep what the layout meant without changing the font's size.

// Every label in a frame of `client` is a table column whose entries stand one
// to a line, `linePitch` pixels apart: it does not wrap, and where a line is wider than its label
// the font is condensed until the words of the widest fit (a dot leader may run out of the label).
// Labels of one frame in one font share the narrowest condensing, so that their rows look alike.
// The columns of a table row rise together to clear the rule they stand on. Fitted once, when
// the page is built: a column's entries never change.
void fitTableColumns(QWidget *client, int linePitch);

} // namespace tavelin
