// SPDX-License-Identifier: MIT
#pragma once

#include "core/color/ColorValue.h"
#include "core/shell/ActionTable.h"
#include "ui/platform/KolviFile.h"

#include <QMainWindow>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kolvi {

class ColorListModel;
class ColorListView;
class PickerHost;
class TKNImage;
class TKNPanel;

// Where the favourites are: `write` takes every save (beside the program, or
// per user when that folder cannot be written); until it exists, `beside`,
// the file beside the program, is what the user has.
struct FavoritesFiles {
    QString write;
    QString beside;
};

// The option window: the colour list on view (favourites, output history or a
// file of the Colors folder), docked to the picker's right edge, and the text
// sample. Its commands are the main window's, which hands them to it.
class TForm2 : public QMainWindow {
    Q_OBJECT

  public:
    enum class ListMode { None = -1, Favorites, History, ListFile };

    // `colorFolders`: where list files are looked for, in order.
    TForm2(PickerHost& host, FavoritesFiles favorites, std::vector<QString> colorFolders);
    ~TForm2() override;

    // The commands of the option window (TForm2Commands.cpp); each does
    // nothing while the window is hidden.
    void ShowFavoritesList();
    void ShowHistoryList();
    // The favourites' editing, on the selected row and the fields below the list.
    void EditSelectedFavorite();
    void AddFavorite();
    void DeleteSelectedFavorite();
    void MoveSelectedFavorite(int step);
    void CopySelectedCode();
    void ApplySelectedColor();
    // 文字 or 背景 checked or cleared: the other goes off.
    void TestSideToggled(ActionId side);

    // The picker's colour changed: the checked side of the text sample and,
    // with the favourites on view, the base swatch follow it.
    void PickerColorChanged(TColor color);
    // A swatch pressed: left for the text sample's text, right for its background.
    void ApplyTestColor(TColor color, Qt::MouseButton button);

    // The list on view, as the commands change it.
    ColorListView* List() const { return ListBoxColorList; }
    ColorListModel* Lines() const { return model_; }
    TKNPanel* BaseColor() const { return PanelBaseColor; }
    QString Name() const;
    // The name field as the bytes of a line replacing row `except` (or of a
    // new line): an unchanged name of the selected row keeps its bytes, a
    // new one takes the encoding of the list's other names.
    std::string NameBytes(std::size_t except) const;
    void SetTestFont(TColor color);
    void SetTestBack(TColor color);
    TColor BaseColorValue() const;
    void SetBaseColor(TColor color);

    void LoadFavorites();
    void LoadHistory();
    // Writes the list on view to the favourites file; a failure is told once
    // (without blocking), and the edit is kept to be saved by the next change
    // or at exit.
    void SaveFavorites();
    // At exit: an edit that could not be saved is tried once more; false when
    // it still cannot be (the user is told and waits for the message).
    bool SaveUnsavedFavorites();
    // The favourites are on view and may be changed: a file that exists but
    // could not be read whole is never written over.
    bool FavoritesEditable() const;
    void UpdateListControls();
    // The last screen sample around the pointer, magnified.
    void ShowCursorSample();
    int CurrentListFile = -1;
    ListMode CurrentListMode() const { return listMode_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateMenus();
    void ScanColorListFiles();
    void UpdateColorListMenu();
    void OpenColorListFile(int index);
    void SetListMode(ListMode mode);
    void ListBoxColorListClick();
    // The whole name in the name field, where its start alone was shown.
    void ShowWholeName();
    void ImageCursorColorMouseDown(QPoint at);
    void ShowContrast();
    // The line the name field and the base swatch make, replacing row
    // `except` (past the end for a new line).
    std::string NewLine(std::size_t except) const;
    QString FavoritesReadPath() const;
    // The favourites' bytes replacing the file where saves go (its folder made first).
    FileProblem WriteFavoritesFile(std::string_view bytes) const;
    QString SaveProblemText(const FileProblem& problem) const;
    void TellReadProblem(const QString& path, const FileProblem& problem);
    void Tell(const QString& text);

    PickerHost& host_;
    FavoritesFiles favorites_;
    std::vector<QString> colorFolders_;
    // Full paths as the file system's bytes, whatever their encoding.
    std::vector<std::string> ColorListFiles;
    bool shownOnce_ = false;
    ListMode listMode_ = ListMode::None;
    TColor testFont_ = 0x000000;
    TColor testBack_ = 0xFFFFFF;
    // The favourites file on view exists but could not be read whole.
    bool favoritesLocked_ = false;
    // A long name's bytes while the name field shows only its start (cutName_
    // shown): the field stands for the whole name until the user edits it.
    std::optional<std::string> cutName_;
    QString cutNameShown_;
    // The favourites file's bytes after an edit that could not be saved.
    std::optional<std::string> unsavedFavorites_;
    QString lastSaveProblem_;
    QString lastReadProblem_;

    ColorListModel* model_ = nullptr;
    QWidget* PanelBase = nullptr;
    ColorListView* ListBoxColorList = nullptr;
    QPushButton* ButtonSubAdd = nullptr;
    QPushButton* ButtonSubEdit = nullptr;
    QPushButton* ButtonSubDelete = nullptr;
    QPushButton* ButtonSubUp = nullptr;
    QPushButton* ButtonSubDown = nullptr;
    QPushButton* ButtonSubApply = nullptr;
    TKNPanel* PanelBaseColor = nullptr;
    QLineEdit* EditColorName = nullptr;
    TKNPanel* PanelCursorColor = nullptr;
    TKNImage* ImageCursorColor = nullptr;
    TKNPanel* PanelTest = nullptr;
    TKNPanel* PanelTestFont = nullptr;
    TKNPanel* PanelTestBack = nullptr;
    QCheckBox* CheckBoxTestFont = nullptr;
    QCheckBox* CheckBoxTestBack = nullptr;
    QPlainTextEdit* MemoTest = nullptr;
    QMenu* MenuSub = nullptr;
    QMenu* PopupMenuColorList = nullptr;
    std::vector<QAction*> colorFileItems_;
};

} // namespace kolvi
