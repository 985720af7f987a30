#pragma once

#include "TForm1Fixture.h"

#include "ui/lists/ColorListView.h"
#include "ui/lists/TForm2.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

namespace kolvi {

// The option window shown with Ctrl+D, on a favourites file of its own.
struct OptionWindow : TForm1Fixture {
    // The favourites file the window starts with.
    virtual QByteArray Favourites() const {
        return "#FF0000red\r\n#00ff00\r\nred\r\n\r\n#12345Gbad\r\n";
    }
    void SetUp() override {
        QFile favorites(folder.filePath("favorite.dat"));
        ASSERT_TRUE(favorites.open(QIODevice::WriteOnly));
        favorites.write(Favourites());
        favorites.close();
        TForm1Fixture::SetUp();
        form->Action(ActionId::ActionOptionSub)->trigger();
        window = &form->OptionWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    template <class W> W* Part(const char* name) { return window->findChild<W*>(name); }
    QByteArray File() {
        QFile file(folder.filePath("favorite.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void Select(int row) {
        auto* list = Part<ColorListView>("ListBoxColorList");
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
    void Run(ActionId action) { form->Action(action)->trigger(); }
    TForm2* window = nullptr;
};

} // namespace kolvi
