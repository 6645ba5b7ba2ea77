#pragma once

class QLabel;
class QWidget;

namespace tavelin {

// Captions were laid out for a narrower face than the one that stands in for
// it here; these keep what the layout meant without changing the font's size.

// Every label in a frame of `client` is a table column whose entries stand one
// to a line, `linePitch` pixels apart: it does not wrap, and where a line is wider than its label
// the font is condensed until the words of the widest fit (a dot leader may run out of the label).
// Labels of one frame in one font share the narrowest condensing, so that their rows look alike.
void fitTableColumns(QWidget *client, int linePitch);

// A word-wrapped label whose text needs more lines than its height shows, or
// holds a word wider than itself, is condensed until the whole text shows.
void condenseToFit(QLabel *label);

// The height the label's word-wrapped text takes at its font and width, in
// whole pixels as painted.
int wrappedTextHeight(const QLabel &label);

} // namespace tavelin
