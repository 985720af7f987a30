// SPDX-License-Identifier: MIT
#include "ui/app/SettingsLocation.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kolvi {

// When the beside file is writable, the spare is read if it is newer, the beside file is written,
// and the spare is the fallback. Otherwise all three paths are the config file, except that the
// beside file is still read while no config file exists. Because write and fallback are then
// equal, Save tries no second place.
SettingsFiles ChooseSettingsFiles(const SettingsPlaces& places) {
    if (places.besideWritable) {
        return {places.spareIsNewer ? places.spare : places.beside, places.beside, places.spare};
    }
    return {places.configExists || !places.besideExists ? places.config : places.beside,
            places.config, places.config};
}

SettingsFiles SettingsFilePaths(const QString& executablePath) {
    const QFileInfo program(executablePath);
    // For /opt/kolvi/kolvi this gives /opt/kolvi/kolvi.ini; completeBaseName drops only the last
    // suffix.
    const QString beside = program.dir().absoluteFilePath(program.completeBaseName() + ".ini");
    const QDir configFolder(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("kolvi")));
    // Named after the copy's own file, so that copies never share a spare.
    const QString spareName = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(beside), QCryptographicHash::Sha1)
            .toHex()
            .left(16));

    const QFileInfo folder(program.absolutePath());
    const QFileInfo file(beside);
    SettingsPlaces places;
    places.beside = beside;
    // The folder must take new files, and a file that is already there must be overwritable.
    places.besideWritable = folder.isWritable() && (!file.exists() || file.isWritable());
    places.besideExists = file.exists();
    places.config = configFolder.filePath(QStringLiteral("kolvi.ini"));
    places.configExists = QFileInfo::exists(places.config);
    places.spare = configFolder.filePath(QStringLiteral("copies/") + spareName + ".ini");
    const QFileInfo spare(places.spare);
    // A spare counts as newer when it is a regular file and the beside path holds no regular file
    // or only an older one.
    places.spareIsNewer =
        spare.isFile() && (!file.isFile() || spare.lastModified() > file.lastModified());
    return ChooseSettingsFiles(places);
}

} // namespace kolvi
