# SPDX-License-Identifier: MIT
"""Favourites on the real binary where kolvi once lost them: a double click on
削除, a drag or type-ahead that left the fields on another row, files it could
not read or may not write, an edit that a full disk refused, names that would
split a line or mix encodings, and a program folder that cannot be written.
The favourites file is read back byte for byte after every step."""

import hashlib
import os
import unittest

from kolvi_session import Session

MENU_BAR = 20
BUTTONS = {"追加": (204, 20), "変更": (204, 44), "削除": (204, 68)}
NAME_FIELD = (48 + 60, 218 + 10)
ORANGE_CP932 = b"\x83\x49\x83\x8c\x83\x93\x83\x57"  # オレンジ
BLUE_CP932 = b"\x83\x75\x83\x8b\x81\x5b"  # ブルー


class Option:
    """The option window of a running kolvi, once it stands still beside the picker."""

    def __init__(self, session):
        self.session = session
        self.picker = session.main_window()
        self.window = session.wait_for(lambda: (session.windows("^Option") or [None])[0],
                                       "the option window")
        self.origin = session.settled_origin(self.window)

    def at(self, x, y):
        return self.origin[0] + x, self.origin[1] + MENU_BAR + y

    def click(self, x, y, *click):
        self.session.mouse(("mousemove", *self.at(x, y)), ("click", *click, 1))

    def row(self, index):
        return 8 + 40, 10 + 6 + 12 * index

    def button(self, name, *click):
        self.click(*BUTTONS[name], *click)

    def focused(self):
        """After a click into the window: the window manager gives it the focus
        on the click, a moment later; keys wait for that."""
        self.session.wait_for(lambda: self.session.focused_window() == self.window,
                              "the option window's focus")

    def type_name(self, text):
        self.click(*NAME_FIELD)
        self.focused()
        self.session.run(["xdotool", "key", "ctrl+a"])
        self.session.run(["xdotool", "type", "--delay", "30", text])

    def paste_name(self, text):
        self.session.set_clipboard(text)
        self.click(*NAME_FIELD)
        self.focused()
        self.session.run(["xdotool", "key", "ctrl+a", "ctrl+v"])

    def close_kolvi(self, process):
        self.session.key(self.picker, "alt+F4")
        self.session.wait_for(lambda: process.poll() is not None, "kolvi to end")


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def read(path):
    with open(path, "rb") as file:
        return file.read()


class FavouritesFaultsTest(unittest.TestCase):
    def start(self, session, favourites, *arguments, **kwargs):
        self.path = os.path.join(session.program_dir, "favorite.dat")
        if favourites is not None:
            write(self.path, favourites)
        process = session.start_kolvi("-o", *arguments, **kwargs)
        return process, Option(session)

    def file_becomes(self, session, expected, what):
        session.wait_for(lambda: read(self.path) == expected, what)
        session.settle(0.5)  # and nothing more follows
        self.assertEqual(read(self.path), expected, what)

    def test_a_double_click_on_delete_deletes_one_row(self):
        with Session() as session:
            process, option = self.start(session, b"#111111a\r\n#222222b\r\n#333333c\r\n"
                                                  b"#444444d\r\n")
            option.click(*option.row(1))
            option.button("削除", "--repeat", 2, "--delay", 80)
            self.file_becomes(session, b"#111111a\r\n#333333c\r\n#444444d\r\n", "b deleted alone")
            option.click(*option.row(0))
            option.button("削除", "--repeat", 2, "--delay", 80)
            self.file_becomes(session, b"#333333c\r\n#444444d\r\n", "a deleted alone")
            option.close_kolvi(process)

    def test_the_commands_act_on_the_row_a_drag_or_a_key_selected(self):
        with Session() as session:
            process, option = self.start(session, b"#FF0000red\r\n#00FF00green\r\n"
                                                  b"#0000FFblue\r\n#FFFF00yellow\r\n")
            session.mouse(("mousemove", *option.at(*option.row(0))), ("mousedown", 1),
                          ("mousemove", *option.at(48, 10 + 6 + 12)),
                          ("mousemove", *option.at(*option.row(2))), ("mouseup", 1))
            option.type_name("navy")
            option.button("変更")
            self.file_becomes(session, b"#FF0000red\r\n#00FF00green\r\n#0000FFnavy\r\n"
                                       b"#FFFF00yellow\r\n", "the dragged-to row changed")
            option.click(*option.row(0))
            option.focused()
            session.run(["xdotool", "key", "y"])
            option.button("追加")
            self.file_becomes(session, b"#FF0000red\r\n#00FF00green\r\n#0000FFnavy\r\n"
                                       b"#FFFF00yellow\r\n#FFFF00yellow\r\n",
                              "the row typed to copied after itself")
            option.close_kolvi(process)

    def test_a_file_larger_than_256_mib_is_read_and_kept_whole(self):
        with Session() as session:
            line = b"#112233" + b"x" * 1015 + b"\r\n"  # 1 KiB a line
            favourites = line * (257 * 1024)
            process, option = self.start(session, favourites)
            option.type_name("new")
            option.button("追加")
            expected = hashlib.sha256(favourites + b"#FF0000new\r\n").hexdigest()
            session.wait_for(lambda: os.path.getsize(self.path) == len(favourites) + 12 and
                             hashlib.sha256(read(self.path)).hexdigest() == expected,
                             "the whole file and the new line", timeout=120)
            option.close_kolvi(process)

    def test_a_file_the_user_cannot_read_is_never_written(self):
        """kolvi as an unprivileged user (root reads anything); the file belongs to root."""
        with Session() as session:
            for folder in (session.root, session.program_dir, session.home):
                os.chmod(folder, 0o777)
            os.chown(session.runtime, 65534, 65534)
            favourites = b"#FF0000red\r\n"
            self.path = os.path.join(session.program_dir, "favorite.dat")
            write(self.path, favourites)
            os.chmod(self.path, 0)
            process, option = self.start(
                session, None, wrapper=["setpriv", "--reuid=65534", "--regid=65534",
                                        "--clear-groups"])
            session.dismiss_message([option.picker, option.window])
            self.assertIn("favorite.dat を読み込めませんでした", session.log_of(process))
            option.type_name("new")
            option.button("追加")
            session.settle(1)
            os.chmod(self.path, 0o644)
            self.assertEqual(read(self.path), favourites)
            self.assertEqual(sorted(os.listdir(session.program_dir)), ["favorite.dat", "kolvi"],
                             "no temporary file either")
            option.close_kolvi(process)

    def test_a_read_only_file_is_not_replaced_and_the_user_is_told(self):
        with Session() as session:
            favourites = b"#FF0000red\r\n"
            process, option = self.start(session, favourites)
            os.chmod(self.path, 0o444)
            option.type_name("new")
            option.button("追加")
            session.dismiss_message([option.picker])
            self.assertIn("読み取り専用のファイルです", session.log_of(process))
            self.assertEqual(read(self.path), favourites)
            self.assertEqual(os.stat(self.path).st_mode & 0o777, 0o444)
            # Tried once more at exit; still read-only, the user is told again.
            session.key(option.picker, "alt+F4")
            session.dismiss_message([option.picker])
            self.assertEqual(process.wait(timeout=30), 0)
            self.assertIn("この実行でのお気に入りの変更は失われます", session.log_of(process))
            self.assertEqual(read(self.path), favourites)

    def test_names_are_one_line_and_keep_the_files_encoding(self):
        with Session() as session:
            favourites = b"#FF8000" + ORANGE_CP932 + b"\r\n"
            process, option = self.start(session, favourites)
            option.click(*option.row(0))
            option.button("変更")
            session.settle(0.5)
            self.assertEqual(read(self.path), favourites, "an unchanged name keeps its bytes")
            option.paste_name("ブルー")
            option.button("追加")
            self.file_becomes(session, favourites + b"#FF8000" + BLUE_CP932 + b"\r\n",
                              "a new name in the file's Shift-JIS")
            option.paste_name("#00FF00injected\r\n#0000FFsecond")
            option.button("追加")
            self.file_becomes(session, favourites + b"#FF8000#00FF00injected  #0000FFsecond\r\n"
                              + b"#FF8000" + BLUE_CP932 + b"\r\n", "one line, after row 0")
            option.close_kolvi(process)

    def test_an_edit_a_full_disk_refused_is_saved_at_exit(self):
        """kolvi's folder on a full tmpfs of its own (a user and mount namespace);
        the test frees the space while kolvi runs, then closes it."""
        script = r"""
set -e
folder=$1 out=$2 binary=$3
mount -t tmpfs -o size=$(( $(stat -c %s "$binary") / 1024 + 512 ))k tmpfs "$folder"
cp "$binary" "$folder/kolvi"
printf '#FF0000red\r\n' > "$folder/favorite.dat"
dd if=/dev/zero of="$folder/filler" bs=4096 2>/dev/null || true
set +e
"$folder/kolvi" -o &
kolvi=$!
while [ ! -e "$out/free" ]; do sleep 0.05; done
rm "$folder/filler"
touch "$out/freed"
wait $kolvi
status=$?
cp "$folder/favorite.dat" "$out/favorite.dat"
exit $status
"""
        with Session() as session:
            folder = os.path.join(session.root, "full")
            out = os.path.join(session.root, "out")
            os.mkdir(folder)
            os.mkdir(out)
            process = session.start_kolvi(
                wrapper=["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script,
                         "full-disk", folder, out, session.program], program="")
            option = Option(session)
            option.type_name("new")
            option.button("追加")
            session.dismiss_message([option.picker])
            self.assertIn("ディスクに空きがありません", session.log_of(process))
            write(os.path.join(out, "free"), b"")
            session.wait_for(lambda: os.path.exists(os.path.join(out, "freed")), "free space")
            session.key(option.picker, "alt+F4")
            self.assertEqual(process.wait(timeout=30), 0)
            self.assertEqual(read(os.path.join(out, "favorite.dat")),
                             b"#FF0000red\r\n#FF0000new\r\n")

    def test_favourites_beside_a_read_only_program_are_shown_and_saved_per_user(self):
        """The program folder mounted read-only (which holds for root too)."""
        script = r"""
set -e
mount --bind "$1" "$1"
mount -o remount,bind,ro "$1"
exec "$1/kolvi" -o
"""
        with Session() as session:
            beside = b"#FF0000red\r\n#0000FFblue\r\n"
            self.path = os.path.join(session.program_dir, "favorite.dat")
            write(self.path, beside)
            own = os.path.join(session.home, ".config", "kolvi", "favorite.dat")
            wrapper = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script,
                       "read-only", session.program_dir]
            process = session.start_kolvi(wrapper=wrapper, program="")
            option = Option(session)
            option.click(*option.row(1))
            option.type_name("mine")
            option.button("追加")
            session.wait_for(lambda: os.path.exists(own) and read(own) ==
                             beside + b"#0000FFmine\r\n", "the per-user copy with all three")
            self.assertEqual(read(self.path), beside)
            option.close_kolvi(process)
            # The next start shows the per-user copy: its third row is there.
            process = session.start_kolvi(wrapper=wrapper, program="")
            option = Option(session)
            option.click(*option.row(2))
            option.button("削除")
            session.wait_for(lambda: read(own) == beside, "the third row deleted")
            option.close_kolvi(process)


if __name__ == "__main__":
    unittest.main()
