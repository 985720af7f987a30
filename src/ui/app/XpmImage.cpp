// SPDX-License-Identifier: MIT
#include "ui/app/XpmImage.h"

#include <QByteArrayList>
#include <QFile>

#include <vector>

namespace kolvi {

QImage XpmImage(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The C array's strings, one to a line as the format writes them.
    QByteArrayList rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.lastIndexOf('"');
        if (open >= 0 && close > open) {
            rows.append(line.mid(open + 1, close - open - 1));
        }
    }
    // The reader trusts the header's counts: the rows they promise must be there.
    const QByteArrayList header = rows.value(0).simplified().split(' ');
    bool sized = false;
    bool colored = false;
    const qsizetype height = header.value(1).toLongLong(&sized);
    const qsizetype colors = header.value(2).toLongLong(&colored);
    if (header.size() < 4 || !sized || !colored || height < 0 || colors < 0 ||
        rows.size() < 1 + colors + height) {
        return {};
    }
    std::vector<const char*> strings;
    strings.reserve(static_cast<std::size_t>(rows.size()));
    for (const QByteArray& row : rows) {
        strings.push_back(row.constData());
    }
    return QImage(strings.data());
}

} // namespace kolvi
