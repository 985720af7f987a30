// SPDX-License-Identifier: MIT
#include "ui/controls/TKNStaticText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kolvi {
namespace {

// The constructor's argument becomes the object name, and FilePath starts empty. setText and
// SetFilePath keep separate values, so setting a shorter display text afterwards leaves the stored
// path unchanged.
TEST(StaticTextTest, TheFilePathIsHeldApartFromTheShownText) {
    TKNStaticText label(QStringLiteral("StaticTextPath"));
    EXPECT_EQ(label.objectName(), "StaticTextPath");
    EXPECT_TRUE(label.FilePath().isEmpty());
    label.setText(QStringLiteral("…/kolvi/favorite.dat"));
    label.SetFilePath(QStringLiteral("/home/user/kolvi/favorite.dat"));
    EXPECT_EQ(label.text(), "…/kolvi/favorite.dat");
    label.setText(QStringLiteral("favorite.dat"));
    EXPECT_EQ(label.FilePath(), "/home/user/kolvi/favorite.dat");
}

// The label's Tab focus policy makes it the next stop after the line edit. The recorded order
// shows Entered when focus arrives, one KeyPressed per typed character carrying that character's
// text, and Exited when the next Tab sends focus back to the edit.
TEST(StaticTextTest, ReportsTheFocusComingAndGoingAndTheKeysBetween) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* label = new TKNStaticText(QStringLiteral("StaticTextPath"), &window);
    label->setText(QStringLiteral("favorite.dat"));
    label->setFocusPolicy(Qt::TabFocus);
    label->move(0, 30);
    std::vector<std::string> seen;
    QObject::connect(label, &TKNStaticText::Entered, label, [&] { seen.push_back("entered"); });
    QObject::connect(label, &TKNStaticText::Exited, label, [&] { seen.push_back("exited"); });
    QObject::connect(label, &TKNStaticText::KeyPressed, label, [&](QKeyEvent* event) {
        seen.push_back("key " + event->text().toStdString());
    });
    window.show();
    // Focus changes and key clicks only reach widgets of an active window, so the test stops here
    // if activation never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), label);
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(seen, (std::vector<std::string>{"entered", "key a", "key b", "exited"}));
}

} // namespace
} // namespace kolvi
