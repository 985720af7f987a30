# SPDX-License-Identifier: MIT
"""kolvi in a real Wayland session (headless sway, see wayland_stack): it runs
through XWayland, and Ctrl+S picks the colour of any point of the screen through
the desktop portal, here the output's background that swaybg, a native Wayland
client, paints. Without a portal the user is told once and the colour stays. The ruler lies
over Wayland windows, and its pointer keys act only where XWayland knows the
pointer."""

import os
import shutil
import time
import unittest

from wayland_stack import WaylandStack

BACKGROUND = "#C0FFEE"
# Clear of kolvi's window (centred) and of the corners the stack uses.
PICK_POINT = (880, 120)
NO_PORTAL = "デスクトップポータル (xdg-desktop-portal) が応答しません"


@unittest.skipIf(WaylandStack.skip_reason(), WaylandStack.skip_reason())
class WaylandSessionTest(unittest.TestCase):
    def start_kolvi(self, stack, *arguments):
        """kolvi as the stack's user, from a folder of its own (its settings
        file beside it), and its main window once it has the keyboard focus."""
        folder = os.path.join(stack.home, "kolvi")
        os.mkdir(folder)
        program = os.path.join(folder, "kolvi")
        shutil.copy2(os.environ["KOLVI_BINARY"], program)
        for path in (folder, program):
            os.chown(path, stack.uid, stack.gid)
        self.log = os.path.join(stack.root, "kolvi.log")
        with open(self.log, "wb") as log:
            stack.run_as_user([program, *arguments], env={"LC_ALL": "C.UTF-8"}, stderr=log)
        deadline = time.monotonic() + 20
        while True:
            found = self.xdotool(stack, "search", "--onlyvisible", "--name", "^kolvi$").split()
            focused = self.xdotool(stack, "getwindowfocus").strip()
            if len(found) == 1 and focused == found[0]:
                return found[0]
            self.assertLess(time.monotonic(), deadline, "kolvi's window with the focus")
            time.sleep(0.1)

    @staticmethod
    def xdotool(stack, *arguments):
        return stack.run(["xdotool", *arguments], check=False).stdout

    def copied_code(self, stack):
        """The code Ctrl+Shift+C puts on the clipboard (X11's, within XWayland)."""
        self.xdotool(stack, "key", "--clearmodifiers", "ctrl+shift+c")
        time.sleep(0.3)
        return stack.run(["xclip", "-o", "-selection", "clipboard"], check=False).stdout

    def kolvi_log(self):
        with open(self.log, "rb") as file:
            return file.read().decode("utf-8", "replace")

    def test_ctrl_s_picks_a_native_wayland_window_through_the_portal(self):
        with WaylandStack(background=BACKGROUND) as stack:
            self.assertEqual(stack.pixel(*PICK_POINT), (0xC0, 0xFF, 0xEE))
            self.start_kolvi(stack)
            self.assertEqual(self.copied_code(stack), "#FF0000")
            self.xdotool(stack, "key", "--clearmodifiers", "ctrl+s")
            stack.answer_pick(*PICK_POINT)
            deadline = time.monotonic() + 10
            while (code := self.copied_code(stack)) != BACKGROUND:
                self.assertLess(time.monotonic(), deadline, "the picked colour, not " + code)
            self.assertNotIn("kolvi:", self.kolvi_log())

    def test_without_a_portal_the_user_is_told_once_and_the_colour_stays(self):
        with WaylandStack(background=BACKGROUND, with_portal=False) as stack:
            window = self.start_kolvi(stack)
            self.xdotool(stack, "key", "--clearmodifiers", "ctrl+s")
            deadline = time.monotonic() + 10

            def notice():
                shown = self.xdotool(stack, "search", "--onlyvisible", "--name", "^kolvi$")
                focused = self.xdotool(stack, "getwindowfocus").strip()
                return focused if focused in shown.split() and focused != window else None
            # Enter goes to the notice once it has the focus, as a user waits for it.
            while notice() is None:
                self.assertLess(time.monotonic(), deadline, "the notice with the focus")
                time.sleep(0.1)
            self.assertEqual(self.kolvi_log().count(NO_PORTAL), 1)
            self.xdotool(stack, "key", "Return")
            while self.xdotool(stack, "getwindowfocus").strip() != window:
                self.assertLess(time.monotonic(), deadline, "the focus back on the picker")
                time.sleep(0.1)
            self.xdotool(stack, "key", "--clearmodifiers", "ctrl+s")
            self.assertEqual(self.copied_code(stack), "#FF0000")
            # Told on standard error again, with no second box.
            self.assertEqual(self.kolvi_log().count(NO_PORTAL), 2)
            self.assertEqual(len(self.xdotool(stack, "search", "--onlyvisible", "--name",
                                              "^kolvi$").split()), 1)

    def test_the_ruler_shows_what_lies_beneath_and_its_pointer_keys_act_only_where_known(self):
        with WaylandStack(background=BACKGROUND, with_portal=False) as stack:
            ruler = self.start_kolvi(stack, "-r")
            geometry = self.xdotool(stack, "getwindowgeometry", "--shell", ruler)
            place = dict(line.split("=") for line in geometry.split())
            left, top = int(place["X"]), int(place["Y"])
            width, height = int(place["WIDTH"]), int(place["HEIGHT"])

            def ruler_pixels():
                return stack.screenshot(left, top, width, height).pixels

            # The cut-away part of the L shows the Wayland background.
            self.assertEqual(stack.pixel(left + width - 20, top + height - 20),
                             (0xC0, 0xFF, 0xEE))
            bare = ruler_pixels()
            # Over a Wayland window XWayland does not know the pointer: M does nothing.
            stack.pointer.move(left + width + 100, top + height + 100)
            self.xdotool(stack, "key", "m")
            time.sleep(0.5)
            self.assertEqual(ruler_pixels(), bare)
            # Over the ruler's own scale it marks there.
            stack.pointer.move(left + 200, top + 20)
            self.xdotool(stack, "key", "m")
            deadline = time.monotonic() + 10
            while ruler_pixels() == bare:
                self.assertLess(time.monotonic(), deadline, "the mark under the pointer")
                time.sleep(0.1)
            self.assertNotIn("kolvi:", self.kolvi_log())


if __name__ == "__main__":
    unittest.main()
