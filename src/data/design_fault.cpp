/*
 * Ends the program through qFatal with the message "where: what".
 */
#include "data/design_fault.h"

#include <QtGlobal>

namespace tavelin {

void designFault(const QString &where, const QString &what) {
    qFatal("%s: %s", qUtf8Printable(where), qUtf8Printable(what));
}

} // namespace tavelin
