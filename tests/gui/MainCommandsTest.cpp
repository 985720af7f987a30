// SPDX-License-Identifier: MIT
#include "TForm1Fixture.h"

#include "ui/controls/TKNComboBox.h"
#include "ui/controls/TKNPanel.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace kolvi {
namespace {

// Fixture for the main commands; its helpers go through SettingsPath(), so a test can read what
// was saved, write a file of its own before a start, and start again on the same file.
struct MainCommands : TForm1Fixture {
    // The file is read only after form->close(), so the bytes are the file as it stands once the
    // window has closed; an empty result also covers a file that cannot be opened, which the
    // restart test asserts against.
    QByteArray Saved() {
        form->close();
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Overwrites the whole settings file with raw bytes, CRLF line ends included; a failed ASSERT
    // here returns from this helper only, so the test itself carries on.
    void WriteSettings(const QByteArray& bytes) {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The old form is destroyed before the new one opens, so two forms never exist at once and the
    // new one starts from whatever the old one left on disk; the arguments act as its command
    // line.
    void Reopen(std::vector<std::string> arguments = {}) {
        form.reset();
        Open(std::move(arguments));
    }
};

// Records what kolvi asks the desktop to open instead of starting a viewer.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    // Every file: URL given to QDesktopServices::openUrl goes to the slot named "Open" instead of
    // a viewer; the handler is found by that slot name, so Open must stay a slot taking a QUrl.
    // The destructor removes the handler, so it lasts only as long as this object.
    OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }
    // URLs in the order they were asked for, so index 0 is the first one opened.
    QList<QUrl> urls;

  public Q_SLOTS:
    void Open(const QUrl& url) { urls.append(url); }
};

// Changes one setting of each kind: the mode by the F3 key, two checkable options, the colour, the
// notation, a shortcut and the position. It then restarts and checks that each one came back.
TEST_F(MainCommands, EverySettingSurvivesARestart) {
    QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_F3);
    form->Action(ActionId::ActionOptionLowerCase)->trigger();
    form->Action(ActionId::ActionOptionStayOnTop)->trigger();
    form->SetColorRGB(0, 0, 255);
    ChooseNotation(1);
    // After the restart the test expects the code 0x4000 | 'J' to read back as Ctrl+J.
    form->Action(ActionId::ActionEditReverse)->SetShortcutCode(0x4000 | 'J');
    form->move(240, 150);
    // Saved() closes the form, so the settings are on disk before Reopen destroys it.
    ASSERT_FALSE(Saved().isEmpty());

    Reopen();
    EXPECT_EQ(form->Picker().PickerMode(), 2);
    EXPECT_TRUE(form->Action(ActionId::ActionOptionMainMode2)->isChecked());
    EXPECT_TRUE(form->Action(ActionId::ActionOptionLowerCase)->isChecked());
    EXPECT_TRUE(form->Action(ActionId::ActionOptionStayOnTop)->isChecked());
    EXPECT_EQ(form->Picker().CurrentColor(), MakeColor(0, 0, 255));
    EXPECT_EQ(Control<TKNComboBox>("ComboBoxMainColor")->currentText(), "0000ff");
    EXPECT_EQ(form->pos(), QPoint(240, 150));
    EXPECT_EQ(form->Action(ActionId::ActionEditReverse)->shortcut(), QKeySequence("Ctrl+J"));
    // Stay-on-top must reach the native window's flags, not just the action's check mark.
    EXPECT_TRUE(form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

// Needs no window: each row states whether the file beside the program is writable and exists,
// whether the config file exists and whether the spare is newer. It then gives the expected read,
// write and fallback files. For example, a writable copy whose spare is newer reads the spare but
// still writes beside itself.
TEST(SettingsLocation, TheFileBesideTheProgramUnlessItCannotBeWrittenOrASpareIsNewer) {
    struct Row {
        const char* name;
        bool besideWritable;
        bool besideExists;
        bool configExists;
        bool spareIsNewer;
        SettingsFiles files;
    };
    const QString beside = "/opt/kolvi/kolvi.ini";
    const QString config = "/home/u/.config/kolvi/kolvi.ini";
    const QString spare = "/home/u/.config/kolvi/copies/0123456789abcdef.ini";
    const Row rows[] = {
        {"a copy in a folder of its own", true, true, false, false, {beside, beside, spare}},
        {"a copy whose last save went to its spare",
         true,
         true,
         false,
         true,
         {spare, beside, spare}},
        {"installed, first run", false, false, false, false, {config, config, config}},
        {"installed with a file beside it", false, true, false, false, {beside, config, config}},
        {"installed, saved once already", false, true, true, false, {config, config, config}},
    };
    for (const Row& row : rows) {
        // Labels any failure with the row's name, since all rows run in one test.
        SCOPED_TRACE(row.name);
        const SettingsFiles files =
            ChooseSettingsFiles({beside, row.besideWritable, row.besideExists, config,
                                 row.configExists, spare, row.spareIsNewer});
        EXPECT_EQ(files.read, row.files.read);
        EXPECT_EQ(files.write, row.files.write);
        EXPECT_EQ(files.fallback, row.files.fallback);
    }
}

// Lower case changes only what is shown: the combo reads #abcdef while the file keeps
// ColorStr=#ABCDEF with its CRLF.
TEST_F(MainCommands, LowerCaseNeverChangesHowColoursAreStored) {
    form->Action(ActionId::ActionOptionLowerCase)->trigger();
    form->SetColorRGB(0xAB, 0xCD, 0xEF);
    EXPECT_EQ(Control<TKNComboBox>("ComboBoxMainColor")->currentText(), "#abcdef");
    EXPECT_TRUE(Saved().contains("ColorStr=#ABCDEF\r\n"));
}

TEST_F(MainCommands, TheCommandLineOverridesTheFileAndIsSaved) {
    // The form is gone before the file is written, so nothing open can overwrite it on closing.
    form.reset();
    // The file turns both the ruler and the option window off; the arguments turn both on, and the
    // saved file must hold 1 for each.
    WriteSettings("[Options]\r\nRulerRun=0\r\nvisible=0\r\n");
    Open({"-o", "-r", "-R", "/p"});
    EXPECT_TRUE(form->Action(ActionId::ActionOptionRulerRun)->isChecked());
    EXPECT_TRUE(form->Action(ActionId::ActionOptionSub)->isChecked());
    const QByteArray saved = Saved();
    EXPECT_TRUE(saved.contains("RulerRun=1\r\n"));
    EXPECT_TRUE(saved.contains("visible=1\r\n"));

    // Options apply left to right, so -p after -r leaves the ruler action unchecked.
    Reopen({"-r", "-p"}); // applied in order: ends in picker mode
    EXPECT_FALSE(form->Action(ActionId::ActionOptionRulerRun)->isChecked());
}

// In ruler mode exactly these six main actions stay enabled, in the order Main().Actions() lists
// them, and every ruler action is on.
TEST_F(MainCommands, RulerModeLeavesSixMainActionsEnabled) {
    form->Actions().EnableForMode(true);
    std::vector<QString> enabled;
    for (const TKNAction* action : form->Actions().Main().Actions()) {
        if (action->isEnabled()) {
            enabled.push_back(action->objectName());
        }
    }
    EXPECT_EQ(enabled, (std::vector<QString>{"ActionEditCursorColor", "ActionEditMinimize",
                                             "ActionEditClose", "ActionOptionMinimizeHide",
                                             "ActionOptionRulerRun", "ActionOptionMutex"}));
    for (const TKNAction* action : form->Actions().Ruler().Actions()) {
        EXPECT_TRUE(action->isEnabled());
    }
    // Copy is off in ruler mode; its key does nothing.
    QApplication::clipboard()->setText("untouched");
    // Ctrl+Shift+C is copy's key; with copy disabled the clipboard must keep its text.
    QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched");

    // Back in picker mode the two sets swap: copy is on and the ruler's picker action is off.
    form->Actions().EnableForMode(false);
    EXPECT_TRUE(form->Action(ActionId::ActionEditColorCopy)->isEnabled());
    EXPECT_FALSE(form->Action(ActionId::ActionRulerPicker)->isEnabled());
}

TEST_F(MainCommands, AKeyRunsTheFirstEnabledActionWithItsShortcutUnlessADialogIsOpen) {
    int toRuler = 0;
    int toPicker = 0;
    QObject::connect(form->Action(ActionId::ActionEditRuler), &QAction::triggered, form.get(),
                     [&] { ++toRuler; });
    QObject::connect(form->Action(ActionId::ActionRulerPicker), &QAction::triggered, form.get(),
                     [&] { ++toPicker; });
    // The same Ctrl+R fires ActionEditRuler here and ActionRulerPicker after the switch. Each
    // counter ends at 1, so one press never fires both actions.
    QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_R, Qt::ControlModifier);
    form->Actions().EnableForMode(true);
    QTest::keyClick(Control<TKNComboBox>("ComboBoxMainColor"), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(toRuler, 1);
    EXPECT_EQ(toPicker, 1);
    form->Actions().EnableForMode(false);

    QApplication::clipboard()->setText("untouched");
    // The timer runs inside the message box's modal loop, which ActionHelpOnline starts. It sends
    // copy's key to the box and then cancels it; an unchanged clipboard shows the main window's
    // copy never saw the key.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Cancel)->click();
    });
    form->Action(ActionId::ActionHelpOnline)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched") << "the key went to the dialog";
}

// Shortcuts set as Shift with a digit or punctuation must fire when the window system reports the
// shifted character, such as Key_Exclam for the row named Shift+1. Reverse turns black into white
// when the shortcut fires.
TEST_F(MainCommands, ShiftedDigitAndPunctuationShortcutsFireByTheirKey) {
    struct Row {
        const char* name;
        std::uint16_t shortcut;
        Qt::Key sent; // what the window system reports with Shift held
        Qt::KeyboardModifiers modifiers;
    };
    const Row rows[] = {
        {"Shift+1", 0x2031, Qt::Key_Exclam, Qt::ShiftModifier},
        {"Shift+0", 0x2030, Qt::Key_ParenRight, Qt::ShiftModifier},
        {"Shift+=", 0x20BB, Qt::Key_Plus, Qt::ShiftModifier},
        {"Ctrl+Shift+/", 0x60BF, Qt::Key_Question, Qt::ShiftModifier | Qt::ControlModifier},
        {"Shift+'", 0x20DE, Qt::Key_QuoteDbl, Qt::ShiftModifier},
    };
    // Keys are sent to QApplication::focusWidget(), which needs the window to be active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TKNAction* reverse = form->Action(ActionId::ActionEditReverse);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reverse->SetShortcutCode(row.shortcut);
        form->SetColorRGB(0, 0, 0);
        QTest::keyClick(QApplication::focusWidget(), row.sent, row.modifiers);
        EXPECT_EQ(form->Picker().CurrentColor(), MakeColor(255, 255, 255));
    }
}

TEST_F(MainCommands, TheLockOptionTakesAndGivesUpTheLockAtOnce) {
    // The real lock, in the test's own runtime folder.
    form.reset();
    // A real instance channel replaces the null one, with its lock in the test's private runtime
    // folder; each new channel made by the lambda acts as another start asking whether the lock is
    // held.
    Open({}, CreatePlatformInstanceChannel());
    const auto otherStartFindsLock = [] {
        return CreatePlatformInstanceChannel()->RunningInstanceHoldsLock();
    };
    EXPECT_TRUE(otherStartFindsLock());
    // Unchecking gives the lock up at once and checking takes it again, with no restart in
    // between.
    form->Action(ActionId::ActionOptionMutex)->trigger();
    EXPECT_FALSE(form->Action(ActionId::ActionOptionMutex)->isChecked());
    EXPECT_FALSE(otherStartFindsLock());
    form->Action(ActionId::ActionOptionMutex)->trigger();
    EXPECT_TRUE(otherStartFindsLock());
}

TEST_F(MainCommands, HelpOpensTheGuideAndTheManualOnlyOnOk) {
    OpenedUrls opened;
    // The guide opens straight away as a local file ending in /readme.txt.
    form->Action(ActionId::ActionHelpReadme)->trigger();
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_TRUE(opened.urls[0].toLocalFile().endsWith("/readme.txt"));

    // Cancel first, then OK. The timer is queued before trigger() so it runs inside the box's
    // modal loop, checks the box and clicks the given button; only OK adds the manual's URL.
    for (const auto button : {QMessageBox::Cancel, QMessageBox::Ok}) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "online Help");
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_TRUE(box->text().endsWith("manual.html"));
            box->button(button)->click();
        });
        form->Action(ActionId::ActionHelpOnline)->trigger();
    }
    ASSERT_EQ(opened.urls.size(), 2) << "Cancel opens nothing";
    EXPECT_TRUE(opened.urls[1].toLocalFile().endsWith("/manual.html"));
}

// The popup's actions in order, with separators as "-", then the default keys. The version item is
// disabled and its text holds "&Version 3.00" followed by a tab.
TEST_F(MainCommands, MenusOfferTheActionsInTheirOrderWithTheirKeys) {
    QStringList popup;
    for (QAction* action : Control<QMenu>("PopupMenuImage")->actions()) {
        popup << (action->isSeparator() ? "-" : action->objectName());
    }
    EXPECT_EQ(popup, (QStringList{"ActionEditColorCopy", "ActionEditColorPaste", "-",
                                  "ActionEditReverse", "-", "ActionOptionMainMode0",
                                  "ActionOptionMainMode1", "ActionOptionMainMode2"}));
    EXPECT_EQ(form->Action(ActionId::ActionEditColorCopy)->shortcut(),
              QKeySequence("Ctrl+Shift+C"));
    EXPECT_EQ(form->Action(ActionId::ActionEditClose)->shortcut(), QKeySequence("Alt+F4"));
    EXPECT_FALSE(Control<QAction>("MenuHelpVersion")->isEnabled());
    EXPECT_TRUE(Control<QAction>("MenuHelpVersion")->text().startsWith("&Version 3.00\t"));
}

} // namespace
} // namespace kolvi

#include "MainCommandsTest.moc"
