#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace tavelin {

// The fork, knife and spoon every window carries; a picture of it missing
// from the resources stops the program.
QIcon appIcon();

// An SVG picture of the resources at `size`; at its own size when `size` is empty.
QPixmap picture(std::string_view resource, QSize size = {});

} // namespace tavelin
