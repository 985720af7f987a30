// SPDX-License-Identifier: MIT
// The option window where it once lost favourites or misled the user: the
// selection after a delete and however it changes, files it could not read or
// may not write, an edit that could not be saved, names that would split a
// line or mix encodings, and the window's own small faults. The fixtures
// with four and with Shift-JIS favourites run the window alone, over a test host.
#include "OptionWindowFixture.h"

#include "ui/controls/TKNImage.h"
#include "ui/lists/ColorListView.h"

#include <QActionGroup>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <sys/stat.h>

namespace kolvi {
namespace {

// The name is kept as raw bytes so that file contents can be compared byte for byte.
const QByteArray OrangeCp932 = "\x83\x49\x83\x8c\x83\x93\x83\x57"; // オレンジ

// Four favourites whose colours are the greys 0x111111 to 0x444444 and whose names are a to d, so
// each row's name tells its colour.
struct FourFavourites : HostedOptionWindow {
    QByteArray Favourites() const override {
        return "#111111a\r\n#222222b\r\n#333333c\r\n#444444d\r\n";
    }
    QString NameShown() { return Part<QLineEdit>("EditColorName")->text(); }
    // The centre of a row's rectangle, in viewport coordinates, for the mouse events sent to the
    // list's viewport.
    QPoint RowCentre(int row) {
        return window->List()->visualRect(window->List()->model()->index(row, 0)).center();
    }
    void Click(const char* button) {
        auto* pushed = Part<QPushButton>(button);
        // A real mouse click rather than a call to click(), so a disabled button really ignores
        // it.
        QTest::mouseClick(pushed, Qt::LeftButton, {}, pushed->rect().center());
    }
};

TEST_F(FourFavourites, AfterADeleteNothingIsSelectedSoASecondPressDeletesNothing) {
    Select(1);
    Click("ButtonSubDelete");
    EXPECT_EQ(File(), "#111111a\r\n#333333c\r\n#444444d\r\n");
    // Deleting b clears the selection while the name field still shows b. With nothing selected,
    // Delete is disabled.
    EXPECT_EQ(window->List()->SelectedRow(), -1);
    EXPECT_TRUE(window->List()->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(NameShown(), "b") << "the fields keep what was deleted";
    EXPECT_FALSE(Part<QPushButton>("ButtonSubDelete")->isEnabled());
    // The test tries both the disabled button and the command itself, so only a guard that covers
    // both paths keeps the file unchanged.
    Click("ButtonSubDelete");
    Run(ActionId::ActionSubDelete);
    EXPECT_EQ(File(), "#111111a\r\n#333333c\r\n#444444d\r\n") << "a second press deletes nothing";
}

TEST_F(FourFavourites, TheFieldsShowTheSelectedRowHoweverTheSelectionChanges) {
    auto* list = window->List();
    const auto shows = [&](int row, const char* name) {
        EXPECT_EQ(list->SelectedRow(), row);
        EXPECT_EQ(NameShown(), name);
        // Worked example: name c gives 0x11 * 3 = 0x33, which is the grey #333333 of the third
        // row.
        const int grey = 0x11 * (name[0] - 'a' + 1);
        EXPECT_EQ(window->BaseColorValue(), MakeColor(grey, grey, grey));
    };
    {
        SCOPED_TRACE("a press on a, dragged to c");
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, RowCentre(0));
        // QTest has no drag helper, so a move with the left button held is sent between the press
        // on row 0 and the release on row 2.
        QMouseEvent move(QEvent::MouseMove, RowCentre(2),
                         list->viewport()->mapToGlobal(RowCentre(2)), Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(list->viewport(), &move);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, RowCentre(2));
        shows(2, "c");
    }
    {
        SCOPED_TRACE("the up key");
        // After the drag the list holds the focus, so the key goes to the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        shows(1, "b");
    }
    {
        SCOPED_TRACE("type-ahead");
        // Typing d selects the fourth row through the list's keyboard search.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
        shows(3, "d");
    }
    {
        SCOPED_TRACE("a command moves the row");
        // Up moves row d above c, and the selection follows it to row 2.
        Run(ActionId::ActionSubUp);
        shows(2, "d");
    }
    // 変更 then changes the row the user sees.
    Name("dd");
    // Edit rewrites the selected row, now at position 2, with the name dd. The row keeps its
    // colour #444444 and its place in the list.
    Run(ActionId::ActionSubEdit);
    EXPECT_EQ(File(), "#111111a\r\n#222222b\r\n#444444dd\r\n#333333c\r\n");
}

// A folder named favorite.dat cannot be read as the favourites. After reopening, the test expects
// exactly one notice, a read-only name field, a disabled Add and an empty list.
TEST_F(OptionWindow, AFavouritesFileThatCannotBeReadIsShownReadOnlyAndNeverWritten) {
    window->close();
    // The form is destroyed and rebuilt through Open, so the favourites are read again with the
    // folder already in place.
    form.reset();
    QFile::remove(folder.filePath("favorite.dat"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("favorite.dat"));
    Open();
    form->Action(ActionId::ActionOptionSub)->trigger();
    window = &form->OptionWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QStringList told = Notices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("favorite.dat を読み込めませんでした")) << told[0].toStdString();
    Name("new");
    EXPECT_FALSE(Part<QPushButton>("ButtonSubAdd")->isEnabled());
    EXPECT_TRUE(Part<QLineEdit>("EditColorName")->isReadOnly());
    // Running the command as well as checking the button means the read-only state must block both
    // paths.
    Run(ActionId::ActionSubAdd);
    EXPECT_TRUE(QFileInfo(folder.filePath("favorite.dat")).isDir()) << "nothing saved over it";
    EXPECT_EQ(window->Lines()->Lines().size(), 0u);
}

TEST_F(OptionWindow, AReadOnlyFavouritesFileIsNotReplaced) {
    const QString path = folder.filePath("favorite.dat");
    // Mode 0444 denies the owner write access. This relies on the tests not running as a user who
    // bypasses file permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    Select(0);
    Name("more");
    Run(ActionId::ActionSubAdd);
    // The file keeps its original bytes while the list still shows three rows. The single notice
    // offers another try, because clearing the permission lets the next save succeed.
    EXPECT_EQ(File(), Favourites()) << "the file as the user left it";
    EXPECT_EQ(window->Lines()->Lines().size(), 3u) << "the edit stays on screen";
    const QStringList told = Notices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("読み取り専用のファイルです")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("もう一度")) << "allowed to write, the next save succeeds";
}

TEST_F(OptionWindow, AnEditThatCouldNotBeSavedIsSavedAtExit) {
    // A folder at the save's temporary name: this save fails, a later one can succeed.
    const QString busy = folder.filePath(
        QStringLiteral("favorite.dat.saving-%1").arg(QCoreApplication::applicationPid()));
    // This makes the temporary save name an existing folder that holds an entry.
    ASSERT_TRUE(QDir().mkpath(busy + "/inside"));
    Select(0);
    Run(ActionId::ActionSubDelete);
    // The delete failed to reach the disk, so the file still matches the fixture.
    EXPECT_EQ(File(), Favourites());
    // Switching to the history and back reloads the view. What it shows is the in-memory edit with
    // row 0 deleted, not the unchanged file.
    Run(ActionId::ActionSubRecent);
    Run(ActionId::ActionSubFavorite);
    EXPECT_EQ(window->Lines()->Lines().Strings(), std::vector<std::string>{"#12345Gbad"})
        << "the unsaved edit is what the favourites show";
    ASSERT_TRUE(QDir(busy).removeRecursively());
    // With the obstacle removed, closing the main form writes the pending edit.
    form->close();
    EXPECT_EQ(File(), "#12345Gbad\r\n");
}

TEST_F(OptionWindow, ANameIsOneLineOfAnyLength) {
    // CR and LF inside a name are stored as two spaces, as the expected line shows, so a name can
    // never start a second entry.
    Name("injected\r\n#0000FFsecond");
    Run(ActionId::ActionSubAdd);
    EXPECT_EQ(File(), "#FF0000red\r\n#12345Gbad\r\n#FF0000injected  #0000FFsecond\r\n");
    // 40000 characters is more than QLineEdit's default maximum length of 32767, so the field must
    // accept longer text for this to pass.
    const QString longName(40000, QLatin1Char('n'));
    Name(longName);
    EXPECT_EQ(Part<QLineEdit>("EditColorName")->text().size(), longName.size());
    Select(0);
    Name(longName);
    Run(ActionId::ActionSubEdit);
    EXPECT_TRUE(File().startsWith("#FF0000" + longName.toUtf8() + "\r\n"));
    // Selecting another row and then row 0 again reloads the fields from the stored long name.
    Select(1);
    Select(0);
    auto* field = Part<QLineEdit>("EditColorName");
    EXPECT_EQ(field->cursorPosition(), 0) << "the name's start shows";
    // Only as much as the row shows is laid out, and it stands for the whole name.
    EXPECT_EQ(field->text(), longName.left(ColorListShownName));
    // At this point the field holds only the shortened name. Edit still writes the whole name
    // under the new colour, because the shortened text stands for it.
    window->SetBaseColor(MakeColor(0, 0, 255));
    Run(ActionId::ActionSubEdit);
    EXPECT_TRUE(File().startsWith("#0000FF" + longName.toUtf8() + "\r\n"));
    Run(ActionId::ActionSubAdd);
    // Add also writes the whole name, so it now appears twice in the file.
    EXPECT_EQ(File().count(longName.toUtf8()), 2) << "added whole";
    // The whole name once the user goes to edit it.
    field->setFocus();
    EXPECT_EQ(field->text(), longName);
    EXPECT_EQ(field->cursorPosition(), 0);
}

// A favourites file whose first name is in Shift-JIS, so the window has to detect and keep that
// encoding.
struct ShiftJisFavourites : HostedOptionWindow {
    QByteArray Favourites() const override {
        return "#FF8000" + OrangeCp932 + "\r\n#000000plain\r\n";
    }
};

TEST_F(ShiftJisFavourites, NamesKeepTheirBytesAndNewOnesTakeTheFilesEncoding) {
    Select(0);
    // The name is decoded for display only.
    EXPECT_EQ(Part<QLineEdit>("EditColorName")->text(), "オレンジ");
    window->SetBaseColor(MakeColor(0, 0, 255));
    Run(ActionId::ActionSubEdit);
    // Changing only the colour writes back the name's original bytes.
    EXPECT_EQ(File(), "#0000FF" + OrangeCp932 + "\r\n#000000plain\r\n") << "unchanged name";
    Name("ブルー");
    // A name typed by the user is encoded the way the file already is.
    Run(ActionId::ActionSubAdd);
    EXPECT_EQ(File(), "#0000FF" + OrangeCp932 +
                          "\r\n#0000FF\x83\x75\x83\x8b\x81\x5b\r\n"
                          "#000000plain\r\n")
        << "a new name in Shift-JIS";
}

// The default fixture's file is treated as UTF-8, so new names are written as UTF-8 bytes.
TEST_F(OptionWindow, NewNamesInAUtf8FileStayUtf8) {
    Name("ブルー");
    Run(ActionId::ActionSubAdd);
    Name("オレンジ");
    Run(ActionId::ActionSubAdd);
    EXPECT_EQ(File(), "#FF0000red\r\n#12345Gbad\r\n#FF0000ブルー\r\n#FF0000オレンジ\r\n");
}

// The cursor sample appears in the image magnified four times. QImage::scaled with its default
// fast transformation turns each sample pixel into a 4x4 block.
TEST_F(OptionWindow, EachScreenSampleShowsAtOnce) {
    form->Action(ActionId::ActionEditCursorColor)->trigger();
    const std::optional<QImage>& sample = form->Session().cursorSample;
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(Part<TKNImage>("ImageCursorColor")->Image(),
              sample->scaled(sample->width() * 4, sample->height() * 4));
}

// The option window is a Qt::Tool window with neither a minimise nor a maximise button, and its
// transient parent is the form. Minimising the form hides it but keeps its menu option checked,
// and restoring the form shows it again.
TEST_F(OptionWindow, ItIsAToolWindowOfThePickerAndGoesWithItsMinimise) {
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), form->windowHandle());
    form->showMinimized();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(form->Action(ActionId::ActionOptionSub)->isChecked());
    form->showNormal();
    EXPECT_TRUE(window->isVisible());
}

// Tab moves focus out of the plain-text edit instead of inserting a tab, so its text stays the
// same.
TEST_F(OptionWindow, TabLeavesTheTextSample) {
    auto* memo = Part<QPlainTextEdit>("MemoTest");
    memo->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(memo->toPlainText(), "Color Test");
    EXPECT_NE(QApplication::focusWidget(), memo);
}

// A name of underscores is added as row 2. A dark pixel in the band from 26 to 79 pixels past the
// row's left edge shows that the underscores fall within the row's height.
TEST_F(OptionWindow, RowTextKeepsItsDescenders) {
    Name("__________");
    Run(ActionId::ActionSubAdd);
    auto* list = window->List();
    const QRect row = list->visualRect(list->model()->index(2, 0));
    const QImage image = list->viewport()->grab().toImage();
    bool underscoreSeen = false;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left() + 26; x < row.left() + 80; ++x) {
            underscoreSeen = underscoreSeen || image.pixelColor(x, y).lightness() < 128;
        }
    }
    EXPECT_TRUE(underscoreSeen) << "the underscores are drawn inside the row";
}

// List files with names a menu must show as they are.
struct OddlyNamedColorsFiles : OptionWindow {
    // The list files are written before the base SetUp, so the menu is built with them already
    // present.
    void SetUp() override {
        const QByteArray colors = QFile::encodeName(folder.filePath("Colors"));
        QDir().mkpath(folder.filePath("Colors"));
        // 200 l characters make a name too long for a menu item to show in full.
        const QByteArray longName(200, 'l');
        for (const QByteArray& name : {QByteArray("R&D.dat"), QByteArray(".hidden.dat"),
                                       OrangeCp932 + ".dat", longName + ".dat"}) {
            // Opened by its bytes: the Shift-JIS name is no UTF-8.
            FILE* raw = std::fopen((colors + "/" + name).constData(), "wb");
            ASSERT_NE(raw, nullptr);
            std::fputs("#102030entry\r\n", raw);
            std::fclose(raw);
        }
        OptionWindow::SetUp();
    }
    QStringList Items() {
        QStringList items;
        for (QAction* action : Part<QMenu>("MenuSub")->actions()) {
            // Only the list-file items are collected, picked out by their object-name prefix, so
            // the menu's other commands are left out.
            if (action->objectName().startsWith("MenuSubColorsList")) {
                items << action->text();
            }
        }
        return items;
    }
};

TEST_F(OddlyNamedColorsFiles, EveryFileIsARadioItemShownAsItIsNamed) {
    const QStringList items = Items();
    ASSERT_EQ(items.size(), 4) << items.join(", ").toStdString();
    // Each item's access key is its position, &0 to &3. The leading dot of a hidden file is kept.
    EXPECT_EQ(items[0], "&0 .hidden");
    EXPECT_TRUE(items[1].startsWith("&1 lll") && items[1].contains(QChar(0x2026)) &&
                items[1].endsWith("lll") && items[1].size() < 100)
        << "a long name cut in its middle";
    // An & in the name is doubled so the menu shows it literally instead of making it an access
    // key.
    EXPECT_EQ(items[2], "&2 R&&D") << "an & of the name is no access key";
    EXPECT_EQ(items[3], "&3 オレンジ");
    auto* item = window->findChild<QAction*>("MenuSubColorsList3");
    ASSERT_NE(item->actionGroup(), nullptr);
    // The items share the exclusive group of the favourites action, so checking any one of them
    // unchecks the others.
    EXPECT_EQ(item->actionGroup(), form->Action(ActionId::ActionSubFavorite)->actionGroup());
    EXPECT_TRUE(item->actionGroup()->isExclusive()) << "drawn as a radio item";
    item->trigger();
    // Triggering item 3 loads that file and puts its decoded name in the title.
    EXPECT_EQ(window->windowTitle(), "Option - [オレンジ]");
    EXPECT_EQ(window->Lines()->Lines().Strings(), std::vector<std::string>{"#102030entry"});
    window->findChild<QAction*>("MenuSubColorsList1")->trigger();
    EXPECT_EQ(window->windowTitle(), "Option - [" + QString(200, 'l') + "]")
        << "the caption keeps the whole name";
}

} // namespace
} // namespace kolvi
