# SPDX-License-Identifier: MIT
"""Keys, placement and the clipboard on the real binary where they once went
wrong: after a tap on Alt or Esc out of a menu Qt's own shortcut matching ran a
command kolvi's keys did not name, a stored position off every screen left the
window's bottom below the screen, and a clipboard owner that never answers
froze kolvi for 15 seconds."""

import signal
import subprocess
import unittest

from kolvi_session import Session


class KeysFaultsTest(unittest.TestCase):
    def copied(self, session, window):
        """The colour as kolvi copies it out now."""
        session.set_clipboard("before the copy")
        session.key(window, "ctrl+shift+c")
        return session.wait_for(
            lambda: (lambda t: t if t.startswith("#") else None)(session.clipboard()), "the copy")

    def test_after_alt_or_a_closed_menu_only_kolvis_keys_run_commands(self):
        for name, before in (("a tap on Alt", ("alt",)), ("Esc out of a menu", ("alt+e", "Escape"))):
            with self.subTest(name), Session() as session:
                # 反転 on "@": a US keyboard types it with Shift+2, which is no "@" key.
                session.write_settings(b"[Options]\r\nColorStr=#FF0000\r\n"
                                       b"[Action]\r\nActionEditReverse=227\r\n")
                session.start_kolvi()
                window = session.main_window()
                session.key(window, *before)
                session.settle(0.3)
                session.run(["xdotool", "key", "shift+2"])
                session.settle(0.5)
                session.run(["xdotool", "key", "Escape"])
                self.assertEqual(self.copied(session, window), "#FF0000", "not reversed")

    def test_a_position_off_every_screen_brings_the_whole_frame_on_screen(self):
        with Session() as session:
            session.write_settings(b"[Position]\r\nx=5000\r\ny=4000\r\n")
            session.start_kolvi()
            window = session.main_window()

            def frame_bottom_right():
                frame = session.frame(window)
                return frame[2:] if frame is not None else None
            session.wait_for(lambda: (lambda c: c is not None and c[0] <= 1024 and c[1] <= 768)(
                frame_bottom_right()), "the frame whole on the 1024 x 768 screen")

    def test_a_clipboard_owner_that_never_answers_keeps_the_colour_and_kolvi_free(self):
        with Session() as session:
            session.write_settings(b"[Options]\r\nColorStr=#FF0000\r\n")
            session.start_kolvi()
            window = session.main_window()
            # A real owner of the clipboard (in the foreground, so that the
            # process stopped is the one that owns it), stopped: it never answers.
            owner = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "clipboard"],
                                     env=session.env, stdin=subprocess.PIPE,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            owner.stdin.write(b"#00FF00")
            owner.stdin.close()
            session.wait_for(lambda: session.run(["xclip", "-o", "-selection", "clipboard"],
                                                 check=False).stdout == "#00FF00", "the owner")
            owner.send_signal(signal.SIGSTOP)
            try:
                session.key(window, "shift+ctrl+v")
                # kolvi answers the next key at once: it reverses and copies.
                session.key(window, "ctrl+i")
                session.key(window, "ctrl+shift+c")
                def copy_made():
                    # Asked with a bound: the stopped owner holds the clipboard
                    # until kolvi's copy takes it.
                    try:
                        text = session.run(["xclip", "-o", "-selection", "clipboard"],
                                           check=False, timeout=1).stdout
                    except subprocess.TimeoutExpired:
                        return None
                    return text if text.startswith("#") else None
                copied = session.wait_for(copy_made, "the copy after the paste", timeout=8)
                self.assertEqual(copied, "#00FFFF", "the paste kept red; then reversed")
            finally:
                owner.send_signal(signal.SIGCONT)
                owner.kill()
                owner.wait()


if __name__ == "__main__":
    unittest.main()
