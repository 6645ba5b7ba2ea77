#pragma once

#include <QString>

namespace tavelin {

// A fault in what the program is built from (a window's design, its content,
// its pictures), never in anything a user did: no user can mend it, so it
// stops the program at once, release builds included, instead of opening a
// window with a part of it missing. `where` names the window (or the content
// resource and line), `what` the item and what is wrong with it; the message
// reads "where: what".
[[noreturn]] void designFault(const QString &where, const QString &what);

} // namespace tavelin
