// SPDX-License-Identifier: MIT
#pragma once

#include "TForm1Fixture.h"
#include "TestHost.h"

#include "ui/lists/ColorListView.h"
#include "ui/lists/TForm2.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

namespace kolvi {

// What a test does with the option window on a favourites file of its own,
// whoever hosts the window.
struct OptionWindowSteps {
    virtual ~OptionWindowSteps() = default;
    // The favourites file the window starts with.
    virtual QByteArray Favourites() const {
        return "#FF0000red\r\n#00ff00\r\nred\r\n\r\n#12345Gbad\r\n";
    }
    // The command as the user runs it.
    virtual TKNAction* Command(ActionId id) = 0;

    // Runs before the window is built, so the window reads this content; it also records the path
    // that File() and the hosted window use. A failed ASSERT ends only this helper.
    void WriteFavourites(const QString& path) {
        favoritesPath = path;
        QFile favorites(path);
        ASSERT_TRUE(favorites.open(QIODevice::WriteOnly));
        favorites.write(Favourites());
    }
    // Looks up a child of the option window by object name and type; it returns nullptr if there
    // is no such child.
    template <class W> W* Part(const char* name) { return window->findChild<W*>(name); }
    QByteArray File() {
        QFile file(favoritesPath);
        // "<missing>" makes an expected-content comparison fail visibly, instead of matching an
        // empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void Select(int row) {
        auto* list = Part<ColorListView>("ListBoxColorList");
        // A row is clicked at the centre of its visual rectangle in viewport coordinates; a
        // negative row clicks the fixed point (5, 190) instead.
        const QRect at =
            row < 0 ? QRect(5, 190, 1, 1) : list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
    }
    void Name(const QString& name) { Part<QLineEdit>("EditColorName")->setText(name); }
    // The texts of the notices on screen.
    QStringList Notices() {
        QStringList texts;
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
            if (box->isVisible()) {
                texts << box->text();
            }
        }
        return texts;
    }
    // Triggers the host's action rather than calling the window directly, so the command takes the
    // same path as a user's.
    void Run(ActionId action) { Command(action)->trigger(); }

    QString favoritesPath;
    // Null until SetUp sets it.
    TForm2* window = nullptr;
};

// The option window shown with Ctrl+D beside the real picker.
struct OptionWindow : TForm1Fixture, OptionWindowSteps {
    void SetUp() override {
        // The favourites must exist before TForm1Fixture::SetUp builds the picker. Triggering
        // ActionOptionSub then shows the window, and the wait makes sure it is on screen before
        // any clicks.
        WriteFavourites(folder.filePath("favorite.dat"));
        TForm1Fixture::SetUp();
        form->Action(ActionId::ActionOptionSub)->trigger();
        window = &form->OptionWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    TKNAction* Command(ActionId id) override { return form->Action(id); }
    using OptionWindowSteps::Run;
};

// The option window alone, over a test host that hands it its commands as
// the picker does.
struct HostedOptionWindow : ::testing::Test, OptionWindowSteps {
    void SetUp() override {
        WriteFavourites(folder.filePath("favorite.dat"));
        // Built straight on the file written above with an empty fallback. Each host command is
        // then wired to the window method the picker would call, with Up as -1 and Down as +1.
        owned = std::make_unique<TForm2>(host, FavoritesFiles{favoritesPath, {}},
                                         std::vector<QString>{});
        window = owned.get();
        using A = ActionId;
        host.OnCommand(A::ActionSubFavorite, [this] { window->ShowFavoritesList(); });
        host.OnCommand(A::ActionSubRecent, [this] { window->ShowHistoryList(); });
        host.OnCommand(A::ActionSubEdit, [this] { window->EditSelectedFavorite(); });
        host.OnCommand(A::ActionSubToClipboard, [this] { window->CopySelectedCode(); });
        host.OnCommand(A::ActionSubApply, [this] { window->ApplySelectedColor(); });
        host.OnCommand(A::ActionSubAdd, [this] { window->AddFavorite(); });
        host.OnCommand(A::ActionSubDelete, [this] { window->DeleteSelectedFavorite(); });
        host.OnCommand(A::ActionSubUp, [this] { window->MoveSelectedFavorite(-1); });
        host.OnCommand(A::ActionSubDown, [this] { window->MoveSelectedFavorite(1); });
        // The option action is checked and the host's picker shown, as they are when the picker
        // opens this window.
        host.Action(A::ActionOptionSub)->setChecked(true);
        host.picker.show();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    TKNAction* Command(ActionId id) override { return host.Action(id); }
    using OptionWindowSteps::Run;

    // Members are destroyed in reverse order: the window first, then the host it was built on, and
    // the folder holding its file last.
    QTemporaryDir folder;
    TestHost host;
    std::unique_ptr<TForm2> owned;
};

} // namespace kolvi
