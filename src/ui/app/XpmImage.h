// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace kolvi {

// One of kolvi's own XPM pictures, read by Qt's XPM reader directly: a
// picture loaded by its file name first loads every image format plug-in to
// ask which one reads it, before the first frame. A null image for a file
// that is not a whole XPM.
QImage XpmImage(const QString& resource);

} // namespace kolvi
