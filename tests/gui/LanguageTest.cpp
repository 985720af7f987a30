// SPDX-License-Identifier: MIT
// kolvi in English and in its own Japanese: the windows built with the English
// catalogue show no Japanese anywhere a user can reach; built without it they
// show the Japanese texts as they always did, and Qt's own texts in Japanese.
#include "OptionWindowFixture.h"

#include "ui/common/ActionRegistry.h"
#include "ui/ruler/TForm3.h"
#include "ui/shortcuts/TForm4.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>
#include <QTreeView>

namespace kolvi {
namespace {

// Every text of a window a user can read: its title, menus and their items,
// buttons, labels, tabs, list headers and tooltips.
QStringList TextsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* widget : widgets) {
        texts << widget->toolTip();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << tabs->tabText(i);
            }
        } else if (auto* view = qobject_cast<QTreeView*>(widget)) {
            for (int i = 0; i < view->model()->columnCount(); ++i) {
                texts << view->model()->headerData(i, Qt::Horizontal).toString();
                for (int row = 0; row < view->model()->rowCount(); ++row) {
                    texts << view->model()->index(row, i).data().toString();
                }
            }
        }
        for (QAction* action : widget->actions()) {
            texts << action->text() << action->toolTip();
            if (action->menu() != nullptr) {
                texts << TextsOf(action->menu());
            }
        }
    }
    return texts;
}

QStringList Japanese(const QStringList& texts) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
    QStringList found;
    for (const QString& text : texts) {
        if (text.contains(japanese)) {
            found << text;
        }
    }
    return found;
}

// The option window beside the picker, built with the English catalogue.
struct InEnglish : OptionWindow {
    void SetUp() override {
        ASSERT_TRUE(english.load(QStringLiteral(":/i18n/kolvi_en.qm")));
        QCoreApplication::installTranslator(&english);
        OptionWindow::SetUp();
    }
    void TearDown() override {
        OptionWindow::TearDown();
        QCoreApplication::removeTranslator(&english);
    }
    QTranslator english;
};

TEST_F(InEnglish, NoWindowOrMenuShowsJapanese) {
    EXPECT_EQ(Japanese(TextsOf(form.get())), QStringList()) << "the picker";
    EXPECT_EQ(Japanese(TextsOf(window)), QStringList()) << "the option window";
    EXPECT_EQ(Japanese(TextsOf(&form->RulerWindow())), QStringList()) << "the ruler's menu";
    TForm4 dialog(form->Actions().Main(), form->Actions().Ruler(), form.get());
    EXPECT_EQ(Japanese(TextsOf(&dialog)), QStringList()) << "the shortcut dialog";
    // What the English texts are where a user looks first.
    EXPECT_EQ(form->menuBar()->actions().at(0)->text(), "&Edit");
    EXPECT_EQ(form->Action(ActionId::ActionEditColorPaste)->text(), "&Paste Colour");
    EXPECT_EQ(Part<QAbstractButton>("ButtonSubAdd")->text(), "Add");
    EXPECT_EQ(window->windowTitle(), "Option - [Favourites]");
    EXPECT_TRUE(Part<QWidget>("MemoTest")->toolTip().startsWith("Contrast "));
}

TEST_F(InEnglish, ANoticeIsInEnglish) {
    QFile::remove(favoritesPath);
    ASSERT_TRUE(QDir().mkdir(favoritesPath));
    Name("blue");
    Run(ActionId::ActionSubAdd);
    const QStringList notices = Notices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("Could not save the favourites to "))
        << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains("it is a folder, not a file")) << notices[0].toStdString();
    EXPECT_EQ(Japanese(notices), QStringList());
}

TEST_F(OptionWindow, InJapaneseTheTextsAreKolvisOwnAndQtsToo) {
    EXPECT_EQ(form->menuBar()->actions().at(0)->text(), "編集(&E)");
    EXPECT_EQ(form->Action(ActionId::ActionEditColorPaste)->text(), "色の貼り付け(&P)");
    EXPECT_EQ(Part<QAbstractButton>("ButtonSubAdd")->text(), "追加");
    EXPECT_EQ(window->windowTitle(), "Option - [お気に入り]");
    // Qt's own menu of an edit, from Qt's Japanese catalogue.
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction* action : menu->actions()) {
        items << action->text();
    }
    EXPECT_TRUE(items.join('|').contains("コピー")) << items.join('|').toStdString();
}

} // namespace
} // namespace kolvi
