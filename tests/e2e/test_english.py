# SPDX-License-Identifier: MIT
"""kolvi in English on the real binary: chosen by the desktop's language, in
its windows and notices, with settings byte for byte as the Japanese kolvi
writes them."""

import os
import unittest

from kolvi_session import Session

ENGLISH = {"LANG": "en_US.UTF-8"}
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "settings")


def titled(session, title):
    """The visible windows whose title (_NET_WM_NAME, as window managers read
    it) is `title`."""
    found = []
    for window in session.windows("."):
        text = session.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"],
                           check=False).stdout
        if text.strip() == '_NET_WM_NAME = "%s"' % title:
            found.append(window)
    return found


class EnglishTest(unittest.TestCase):
    def test_windows_and_a_notice_in_english_and_the_same_settings_file(self):
        with Session() as session:
            # A favourites file kolvi cannot read: told at the option window's show.
            os.mkdir(os.path.join(session.program_dir, "favorite.dat"))
            process = session.start_kolvi("-o", env=ENGLISH)
            window = session.main_window()
            session.wait_for(lambda: titled(session, "Option - [Favourites]"),
                             "the option window's English title")
            box = session.dismiss_message([window])
            self.assertNotIn(box, session.windows())
            log = session.log_of(process)
            self.assertIn("Could not read ", log)
            self.assertIn(": it is a folder, not a file\nThis list is only shown", log)

            session.key(window, "F9")
            dialog = session.wait_for(lambda: titled(session, "Edit Shortcuts"),
                                      "the shortcut dialog's English title")[0]
            session.run(["wmctrl", "-i", "-c", str(dialog)])
            session.wait_for(lambda: not titled(session, "Edit Shortcuts"), "the dialog to close")

            session.key(window, "alt+F4")
            self.assertEqual(process.wait(timeout=30), 0)
            with open(os.path.join(DATA, "first-run.ini"), "rb") as file:
                first_run = file.read()
            # The same keys and values as a Japanese kolvi's first run, but for
            # the option window left open.
            self.assertEqual(session.read_settings(),
                             first_run.replace(b"visible=0", b"visible=1"))

    def test_a_japanese_desktop_and_the_c_locale_keep_kolvis_own_japanese(self):
        for env in ({"LANG": "ja_JP.UTF-8"}, {"LANG": "C.UTF-8"}, {"LANGUAGE": "en", "LC_ALL": "C"}):
            with self.subTest(**env), Session() as session:
                session.start_kolvi("-o", env=env)
                session.main_window()
                session.wait_for(lambda: titled(session, "Option - [お気に入り]"),
                                 "the option window's Japanese title")


if __name__ == "__main__":
    unittest.main()
