// SPDX-License-Identifier: MIT
#pragma once

#include "core/shell/IniFile.h"
#include "core/shell/Settings.h"
#include "ui/app/SettingsLocation.h"

#include <QString>

class QWidget;

namespace kolvi {

// The settings file: read once at start, written once at close. The file is
// replaced atomically, so a crash, a kill or a full disk during the save
// leaves the previous file whole; a save that fails is tried at the per-user
// place, and the user is told when the settings could not be kept.
class SettingsStore {
  public:
    explicit SettingsStore(SettingsFiles files);

    const SettingsFiles& Files() const { return files_; }
    // What the file holds, and the defaults for the rest.
    SettingValues Load();
    // A settings file that exists but was not read (not a regular file, too
    // large, unreadable): told once the window is up.
    bool HasReadProblem() const { return !refusedFile_.isEmpty(); }
    void TellReadProblem(QWidget* parent) const;
    // Writes `values`, keeping the file's entries kolvi does not know; tells
    // the user when they went elsewhere or nowhere.
    void Save(const SettingValues& values, QWidget* parent);
    // False once a save could keep the settings nowhere.
    bool Saved() const { return saved_; }

  private:
    SettingsFiles files_;
    // The file as read at start: written back with kolvi's keys replaced.
    IniFile file_;
    QString refusedFile_;
    QString readProblem_;
    bool saved_ = true;
};

} // namespace kolvi
