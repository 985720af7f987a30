// SPDX-License-Identifier: MIT
#include "ui/app/SettingsStore.h"

#include "ui/common/UserNotice.h"
#include "ui/platform/KolviFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace kolvi {

namespace {

// Far above any settings file kolvi writes (a few KiB), and still read in a
// fraction of a second.
constexpr std::size_t SettingsFileLimit = std::size_t{64} << 20;

} // namespace

SettingsStore::SettingsStore(SettingsFiles files) : files_(std::move(files)) {}

SettingValues SettingsStore::Load() {
    FileRead read = ReadKolviFile(files_.read, SettingsFileLimit);
    if (read.outcome == FileRead::Outcome::Refused) {
        // Not a settings file: it is neither read nor overwritten.
        refusedFile_ = files_.read;
        readProblem_ = FileProblemText(read.problem);
    } else if (files_.read != files_.write) {
        // Settings kept aside are read; the file they stand in for is replaced
        // at close only if it is a settings file.
        const FileRead own = ReadKolviFile(files_.write, SettingsFileLimit);
        if (own.outcome == FileRead::Outcome::Refused) {
            refusedFile_ = files_.write;
            readProblem_ = FileProblemText(own.problem);
        }
    }
    file_ = IniFile::Parse(read.bytes);
    read = {};
    return LoadSettings(file_);
}

void SettingsStore::TellReadProblem(QWidget* parent) const {
    const QString from = refusedFile_ == files_.read
                             ? QCoreApplication::translate("SettingsStore", "既定の設定")
                             : QCoreApplication::translate("SettingsStore", "%1 に残した設定")
                                   .arg(QDir::toNativeSeparators(files_.read));
    const QString text = QCoreApplication::translate(
                             "SettingsStore", "設定ファイル %1 を読み込めませんでした: %2\n"
                                              "%3で起動します。このファイルは上書きしません。")
                             .arg(QDir::toNativeSeparators(refusedFile_), readProblem_, from);
    NoticeBox(parent, text)->open();
}

void SettingsStore::Save(const SettingValues& values, QWidget* parent) {
    SaveSettings(values, file_);
    const std::string bytes = file_.Serialize();

    QStringList failures;
    bool onlyToldFailures = true;
    QString savedTo;
    QStringList targets{files_.write};
    if (!files_.fallback.isEmpty() && files_.fallback != files_.write) {
        targets << files_.fallback;
    }
    for (const QString& target : targets) {
        const QString shown = QDir::toNativeSeparators(target);
        if (target == refusedFile_) {
            // Not a settings file, as the user was told at start: left as it is.
            failures << QStringLiteral("%1: %2").arg(shown, readProblem_);
            continue;
        }
        const QString folder = QFileInfo(target).absolutePath();
        QString reason;
        if (!QDir().mkpath(folder)) {
            reason = QCoreApplication::translate("SettingsStore", "フォルダー %1 を作成できません")
                         .arg(QDir::toNativeSeparators(folder));
        } else {
            reason = FileProblemText(ReplaceKolviFile(target, bytes));
        }
        if (reason.isEmpty()) {
            savedTo = target;
            break;
        }
        failures << QStringLiteral("%1: %2").arg(shown, reason);
        onlyToldFailures = false;
    }
    // Saved beside the program again: a spare from an earlier failure is stale now.
    if (savedTo == files_.write && targets.size() > 1) {
        QFile::remove(files_.fallback);
    }
    if (failures.isEmpty() || (!savedTo.isEmpty() && onlyToldFailures)) {
        return;
    }
    QString text;
    if (savedTo.isEmpty()) {
        saved_ = false;
        text =
            QCoreApplication::translate(
                "SettingsStore", "設定を保存できませんでした。この実行での変更は失われます。\n\n") +
            failures.join('\n');
    } else {
        text = QCoreApplication::translate(
                   "SettingsStore", "設定を次の場所に保存できませんでした:\n%1\n\n"
                                    "代わりに %2 に保存しました。次回からはそこから読み込みます。")
                   .arg(failures.join('\n'), QDir::toNativeSeparators(savedTo));
    }
    NoticeBox(parent, text)->exec();
}

} // namespace kolvi
