#pragma once

#include "color/ColorValue.h"

#include "platform/KolviFile.h"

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
class TForm1;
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
// sample. Its commands are the main window's.
class TForm2 : public QMainWindow {
    Q_OBJECT

  public:
    // `colorFolders`: where list files are looked for, in order.
    TForm2(TForm1& main, FavoritesFiles favorites, std::vector<QString> colorFolders);
    ~TForm2() override;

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
    // 0 favourites, 1 output history, 2 a list file; -1 before the first show.
    int ListMode() const { return listMode_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateMenus();
    void ScanColorListFiles();
    void UpdateColorListMenu();
    void OpenColorListFile(int index);
    void SetListMode(int mode);
    void ListBoxColorListClick();
    void ImageCursorColorMouseDown(QPoint at);
    void ShowContrast();
    QString FavoritesReadPath() const;
    // The favourites' bytes replacing the file where saves go (its folder made first).
    FileProblem WriteFavoritesFile(std::string_view bytes) const;
    QString SaveProblemText(const FileProblem& problem) const;
    void TellReadProblem(const QString& path, const FileProblem& problem);
    void Tell(const QString& text);

    TForm1& main_;
    FavoritesFiles favorites_;
    std::vector<QString> colorFolders_;
    // Full paths as the file system's bytes, whatever their encoding.
    std::vector<std::string> ColorListFiles;
    bool shownOnce_ = false;
    int listMode_ = -1;
    int dockAttempts_ = 0;
    TColor testFont_ = 0x000000;
    TColor testBack_ = 0xFFFFFF;
    // The favourites file on view exists but could not be read whole.
    bool favoritesLocked_ = false;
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

// The process-wide option window, set while it exists.
extern TForm2* Form2;

} // namespace kolvi
