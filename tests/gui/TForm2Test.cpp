// SPDX-License-Identifier: MIT
#include "OptionWindowFixture.h"

#include "ui/controls/TKNImage.h"
#include "ui/controls/TKNPanel.h"
#include "ui/lists/ColorListView.h"
#include "ui/lists/TForm2.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace kolvi {
namespace {

// Every favourites command writes favorite.dat at once, with CR LF line ends. The fixture's second
// row, #12345Gbad, is kept exactly as written.
TEST_F(OptionWindow, FavouritesEditedThroughTheirCommandsAreWrittenAfterEachChange) {
    EXPECT_EQ(window->windowTitle(), "Option - [お気に入り]");
    EXPECT_EQ(window->Lines()->Lines().Strings(),
              (std::vector<std::string>{"#FF0000red", "#12345Gbad"}));
    Select(0);
    EXPECT_EQ(Part<QLineEdit>("EditColorName")->text(), "red");
    EXPECT_EQ(window->BaseColorValue(), MakeColor(255, 0, 0));

    // Down swaps the selected row with the next one, and the selection moves with it.
    Run(ActionId::ActionSubDown);
    EXPECT_EQ(File(), "#12345Gbad\r\n#FF0000red\r\n") << "the swap is saved";
    EXPECT_EQ(window->List()->SelectedRow(), 1);
    Run(ActionId::ActionSubDown);
    EXPECT_EQ(File(), "#12345Gbad\r\n#FF0000red\r\n") << "down on the last row does nothing";

    Select(0);
    form->SetColorRGB(0, 0, 255); // the base swatch follows the current colour
    EXPECT_EQ(window->BaseColorValue(), MakeColor(0, 0, 255));
    Name("blue");
    // Add inserts the swatch colour and the name after selected row 0, and the selection stays at
    // 0.
    Run(ActionId::ActionSubAdd);
    EXPECT_EQ(File(), "#12345Gbad\r\n#0000FFblue\r\n#FF0000red\r\n") << "added after the selection";
    EXPECT_EQ(window->List()->SelectedRow(), 0);
    Run(ActionId::ActionSubUp);
    EXPECT_EQ(File(), "#12345Gbad\r\n#0000FFblue\r\n#FF0000red\r\n") << "up on the first row";

    // With an empty name, both Edit and Add leave the file unchanged.
    Name("");
    Run(ActionId::ActionSubEdit);
    Run(ActionId::ActionSubAdd);
    EXPECT_EQ(File(), "#12345Gbad\r\n#0000FFblue\r\n#FF0000red\r\n") << "no name, no change";

    Name("ブルー");
    // Edit replaces row 0 with the swatch colour, which is still blue, and the new name.
    Run(ActionId::ActionSubEdit);
    EXPECT_EQ(File(), "#0000FFブルー\r\n#0000FFblue\r\n#FF0000red\r\n");
    // Deleting row 0 three times empties the list, so the file is written as 0 bytes.
    for (int i = 0; i < 3; ++i) {
        Select(0);
        Run(ActionId::ActionSubDelete);
    }
    EXPECT_EQ(File(), "") << "no favourites: a file of 0 bytes";
}

TEST_F(OptionWindow, GuardsFollowTheSelectionAndTheListOnView) {
    // A row index of -1 means a point below the last row, which clears the selection and disables
    // Delete.
    Select(-1); // below the last row
    EXPECT_EQ(window->List()->SelectedRow(), -1);
    EXPECT_FALSE(Part<QPushButton>("ButtonSubDelete")->isEnabled());
    Select(1);
    EXPECT_TRUE(Part<QPushButton>("ButtonSubDelete")->isEnabled());

    form->SetColorRGB(255, 0, 0);
    // The copy command adds an entry to the output history. Here the entry is #FF0000 followed by
    // the copied text, which is #FF0000 again.
    form->Action(ActionId::ActionEditColorCopy)->trigger();
    Run(ActionId::ActionSubRecent);
    EXPECT_EQ(window->windowTitle(), "Option - [出力履歴]");
    EXPECT_EQ(window->Lines()->Lines().Strings(), (std::vector<std::string>{"#FF0000#FF0000"}));
    Select(0);
    EXPECT_EQ(Part<QLineEdit>("EditColorName")->text(), "#FF0000");
    // The history is read-only: the name field cannot be edited and Add is hidden.
    EXPECT_TRUE(Part<QLineEdit>("EditColorName")->isReadOnly());
    EXPECT_FALSE(Part<QPushButton>("ButtonSubAdd")->isVisible()) << "only favourites are edited";
    // Delete on the history leaves it with its one row.
    Run(ActionId::ActionSubDelete);
    EXPECT_EQ(window->Lines()->Lines().size(), 1u);
}

TEST_F(OptionWindow, ClipboardApplyAndTheTestColours) {
    ChooseNotation(2);
    form->Action(ActionId::ActionOptionLowerCase)->trigger();
    Select(0);
    // The swatch takes any colour (a drop from the picker's swatches, say).
    window->SetBaseColor(MakeColor(0x12, 0x34, 0x56));
    Run(ActionId::ActionSubToClipboard);
    // Worked example: R 0x12, G 0x34, B 0x56 in notation 2 give 0x00563412, with blue first. The
    // value has no letters, so lower case changes nothing.
    EXPECT_EQ(QApplication::clipboard()->text(), "0x00563412");
    // Copying from the option window adds nothing to the history.
    EXPECT_TRUE(form->Session().history.Lines().empty())
        << "the history is the copy command's only";

    // Apply sets the picker's current colour to the swatch colour.
    Run(ActionId::ActionSubApply);
    EXPECT_EQ(form->CurrentColor(), MakeColor(0x12, 0x34, 0x56));

    Run(ActionId::ActionSubTestFont);
    Run(ActionId::ActionSubTestBack);
    // The font and background test actions exclude each other. With the background one checked,
    // later colour changes go to the test background.
    EXPECT_FALSE(form->Action(ActionId::ActionSubTestFont)->isChecked());
    EXPECT_TRUE(form->Action(ActionId::ActionSubTestBack)->isChecked());
    form->SetColorRGB(0, 0, 255);
    EXPECT_EQ(Part<TKNPanel>("PanelTestBack")->Color(), QColor(0, 0, 255));
    EXPECT_EQ(form->Session().testBackColor, MakeColor(0, 0, 255));
    EXPECT_TRUE(Part<QWidget>("MemoTest")->toolTip().startsWith("コントラスト "))
        << "the contrast follows every colour change";
    const QString blue = Part<QWidget>("MemoTest")->toolTip();
    // Changing the colour to white changes the contrast tooltip, and the font panel shows the same
    // tooltip as the memo.
    form->SetColorRGB(255, 255, 255);
    EXPECT_NE(Part<QWidget>("MemoTest")->toolTip(), blue);
    EXPECT_EQ(Part<QWidget>("PanelTestFont")->toolTip(), Part<QWidget>("MemoTest")->toolTip());
    // Triggering the checked background action again unchecks it, leaving neither test action
    // checked.
    Run(ActionId::ActionSubTestBack);
    EXPECT_FALSE(form->Action(ActionId::ActionSubTestBack)->isChecked());
}

TEST_F(OptionWindow, RowsShowTheirSwatchAndTheSelectionByFocus) {
    auto* list = Part<ColorListView>("ListBoxColorList");
    Select(0);
    const auto pixel = [list](QPoint at) {
        return list->viewport()->grab().toImage().pixelColor(at);
    };
    // The first row's swatch is at (10,6) and its frame is at (4,1). The text area at x 100 is
    // drawn in the highlight colour while the list has focus and in the button face colour without
    // it.
    EXPECT_EQ(pixel({10, 6}), QColor(255, 0, 0)) << "the swatch of the first row";
    EXPECT_EQ(pixel({4, 1}), ToQColor(ResolveColor(clWindowText))) << "its frame";
    EXPECT_EQ(pixel({100, 6}), ToQColor(ResolveColor(clHighlight))) << "selected, with the focus";
    Part<QLineEdit>("EditColorName")->setFocus();
    EXPECT_EQ(pixel({100, 6}), ToQColor(ResolveColor(clBtnFace))) << "selected, without the focus";
    EXPECT_EQ(pixel({10, 18}), ToQColor(ResolveColor(clWindow))) << "the second row's swatch";
    EXPECT_EQ(pixel({100, 18}), ToQColor(ResolveColor(clWindow)));
}

TEST_F(OptionWindow, AClickOnTheCursorSamplePicksItsPixel) {
    auto* image = Part<TKNImage>("ImageCursorColor");
    const TColor before = form->CurrentColor();
    QTest::mouseClick(image, Qt::LeftButton, {}, {35, 35});
    // Before any sample exists, a click on the image leaves the current colour alone.
    EXPECT_EQ(form->CurrentColor(), before) << "no sample yet: nothing happens";
    form->Action(ActionId::ActionEditCursorColor)->trigger();
    const std::optional<QImage>& sample = form->Session().cursorSample;
    ASSERT_TRUE(sample.has_value());
    form->SetColorRGB(1, 2, 3);
    QTest::mouseClick(image, Qt::LeftButton, {}, {35, 35});
    // Worked example: the image is the sample magnified four times, so the click at (35,35) lands
    // on sample pixel (35/4, 35/4) = (8,8).
    const QColor picked = sample->pixelColor(8, 8);
    EXPECT_EQ(form->CurrentColor(), MakeColor(picked.red(), picked.green(), picked.blue()));
}

TEST_F(OptionWindow, ClosingHidesItAndUnchecksItsOption) {
    // Closing only hides the window and unchecks the action that shows it.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(form->Action(ActionId::ActionOptionSub)->isChecked());
}

TEST_F(OptionWindow, AFailedSaveIsToldOnceInJapaneseAndPromisesNoRetryThatCannotWork) {
    // A folder where the favourites file goes: its replacement cannot succeed.
    QFile::remove(folder.filePath("favorite.dat"));
    // A folder named favorite.dat means no save can replace it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("favorite.dat"));
    Select(0);
    Run(ActionId::ActionSubDelete);
    EXPECT_EQ(window->Lines()->Lines().size(), 1u) << "the edit stays on screen";
    const QStringList told = Notices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("ファイルではなくフォルダーです")) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains("もう一度")) << "no retry can replace a folder";
    // The notice is not a modal dialog, so no modal widget is active afterwards.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing blocks the user";
    Select(0);
    Run(ActionId::ActionSubDelete);
    // A second failure for the same reason adds no new notice.
    EXPECT_EQ(Notices().size(), 1) << "the same reason is told once";
}

// List files of the Colors folder, chosen from the menu by their access keys.
struct ColorsFolder : OptionWindow {
    void SetUp() override {
        // c.dat is created as a folder, b.DAT has an upper-case extension, and notes.txt has a
        // different extension.
        QDir(folder.path()).mkpath("Colors/c.dat");
        for (const char* name : {"web.dat", "b.DAT", "notes.txt"}) {
            QFile file(folder.filePath(QString("Colors/") + name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("#102030from ");
            file.write(name);
            file.write("\r\n");
        }
        OptionWindow::SetUp();
    }
};

TEST_F(ColorsFolder, FilesAreMenuItemsWithAccessKeysAndOpenReadOnly) {
    QStringList items;
    for (QAction* action : window->findChild<QMenu*>("MenuSub")->actions()) {
        if (action->objectName().startsWith("MenuSubColorsList")) {
            items << action->text();
        }
    }
    // Only files ending in .dat, in any letter case, become items. They are shown without the
    // extension, with access keys by position.
    EXPECT_EQ(items, (QStringList{"&0 b", "&1 web"})) << "a folder c.dat and notes.txt are none";
    window->findChild<QAction*>("MenuSubColorsList1")->trigger();
    EXPECT_EQ(window->windowTitle(), "Option - [web]");
    EXPECT_EQ(window->Lines()->Lines().Strings(),
              (std::vector<std::string>{"#102030from web.dat"}));
    // Opening a list file unchecks both favourites and history, checks the file's own item and
    // makes the fields read-only.
    EXPECT_FALSE(form->Action(ActionId::ActionSubFavorite)->isChecked());
    EXPECT_FALSE(form->Action(ActionId::ActionSubRecent)->isChecked());
    EXPECT_TRUE(window->findChild<QAction*>("MenuSubColorsList1")->isChecked());
    EXPECT_FALSE(Part<QPushButton>("ButtonSubAdd")->isVisible());
    EXPECT_TRUE(Part<QLineEdit>("EditColorName")->isReadOnly());
    // Returning to the favourites unchecks the file's item.
    Run(ActionId::ActionSubFavorite);
    EXPECT_EQ(window->windowTitle(), "Option - [お気に入り]");
    EXPECT_FALSE(window->findChild<QAction*>("MenuSubColorsList1")->isChecked());
}

} // namespace
} // namespace kolvi
