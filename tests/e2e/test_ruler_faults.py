# SPDX-License-Identifier: MIT
"""The ruler where it once moved or misread on the real binary: sizing past
the screen's edge moved it, a rectangle partly off the screen came back
elsewhere, its stacking could be taken away from outside, right clicks in the
middle of a drag chose menu items, and a corner drag slipped."""

import subprocess
import threading
import unittest

from kolvi_session import Image, Session
from test_ruler import RED, picker_shown, ruler_window


class RulerFaultsTest(unittest.TestCase):
    def start(self, session, x, y, w, h, extra=b""):
        session.ruler_size = (w, h)
        session.write_settings(b"[Options]\r\nRulerRun=1\r\n" + extra + b"[Ruler]\r\nX=%d\r\nY=%d\r\n"
                               b"W=%d\r\nH=%d\r\n" % (x, y, w, h))
        process = session.start_kolvi()
        return process, ruler_window(session)

    def geometry(self, session, ruler):
        info = session.window_info(ruler)
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def test_sizing_past_the_screen_edge_keeps_the_position(self):
        with Session() as session:
            _, ruler = self.start(session, 800, 500, 200, 200)
            for keys, expected in ((("ctrl+Right",), (800, 500, 300, 200)),
                                   (("ctrl+Down",), (800, 500, 300, 300))):
                session.key(ruler, *keys)
                session.wait_for(lambda: self.geometry(session, ruler)[2:] == expected[2:],
                                 "the new size")
                session.settle(1)
                self.assertEqual(self.geometry(session, ruler), expected)

    def test_a_stored_rectangle_partly_off_the_screen_comes_back_as_it_was(self):
        for x, expected in ((-3, -3), (-40, -40), (-41, 0)):
            with self.subTest(x=x), Session() as session:
                _, ruler = self.start(session, x, 100, 300, 200)
                session.settle(0.5)
                self.assertEqual(self.geometry(session, ruler)[:2], (expected, 100))

    def test_taken_off_the_top_from_outside_it_goes_back_on_top(self):
        with Session() as session:
            _, ruler = self.start(session, 100, 100, 300, 200)

            def states():
                return session.run(["xprop", "-id", str(ruler), "_NET_WM_STATE"]).stdout
            session.wait_for(lambda: "_NET_WM_STATE_ABOVE" in states(), "on top")
            for change in ("remove,above", "add,below"):
                with self.subTest(change):
                    session.run(["wmctrl", "-i", "-r", str(ruler), "-b", change])
                    session.wait_for(lambda: "_NET_WM_STATE_ABOVE" in states() and
                                     "_NET_WM_STATE_BELOW" not in states(), "on top again")

    def test_right_clicks_open_the_menu_on_release_and_never_in_a_drag(self):
        with Session() as session:
            process, ruler = self.start(session, 100, 100, 500, 300)
            ox, oy = session.client_origin(ruler)

            def band(x):
                return session.screenshot().at(ox + 40 + x, oy + 39)

            # A right click in the middle of a left mark drag: the drag goes on.
            session.mouse(("mousemove", ox + 40 + 100, oy + 20), ("mousedown", 1),
                          ("mousemove", ox + 40 + 150, oy + 20), ("click", 3),
                          ("mousemove", ox + 40 + 200, oy + 20), ("mouseup", 1))
            session.wait_for(lambda: band(200) == RED, "the mark at 200")
            session.settle(0.5)
            self.assertNotEqual(band(150), RED)
            self.assertFalse(picker_shown(session), "no menu item ran")

            # A right press and drag on the width strip sizes it; no item is chosen.
            session.mouse(("mousemove", ox + 495, oy + 20), ("mousedown", 3),
                          ("mousemove", ox + 470, oy + 20), ("mousemove", ox + 445, oy + 20),
                          ("mouseup", 3))
            # The width follows the pointer's x in the strip: 500 - 20, then 480 - 25.
            session.wait_for(lambda: self.geometry(session, ruler)[2] == 455, "the narrower ruler")
            session.settle(0.5)
            self.assertIsNone(process.poll(), "kolvi still runs")
            session.ruler_size = (455, 300)
            self.assertFalse(picker_shown(session), "no menu item ran")

            # A plain right click: nothing on the press, the menu on the release.
            at = (ox + 40 + 300, oy + 20)
            menu_spot = (at[0] + 30, at[1] + 12)
            before = session.screenshot().at(*menu_spot)
            session.mouse(("mousemove", *at), ("mousedown", 3))
            session.settle(0.5)
            self.assertEqual(session.screenshot().at(*menu_spot), before, "no menu on the press")
            session.mouse(("mouseup", 3))
            session.wait_for(lambda: session.screenshot().at(*menu_spot) != before, "the menu")
            session.run(["xdotool", "key", "Escape"])

    def test_growing_shows_the_new_part_in_the_rulers_colour_at_once(self):
        """The top band watched while a strip drag grows the ruler in small steps:
        no grab of the screen may show the white of anything beneath it. A flash
        lasts some milliseconds, so each grab has a chance to catch one; thirty
        and more grabs of a faulty ruler catch one all but always."""
        with Session() as session:
            _, ruler = self.start(session, 0, 0, 100, 100)
            grabs = []
            done = threading.Event()

            def watch():
                while not done.is_set():
                    data = subprocess.run(["import", "-window", "root", "-crop", "900x40+0+0",
                                           "-depth", "8", "ppm:-"], env=session.env,
                                          capture_output=True, check=True).stdout
                    image = Image.from_ppm(data)
                    grabs.append(sum(image.at(x, y) == (255, 255, 255)
                                     for x in range(0, 900, 3) for y in range(0, 40, 4)))
            watcher = threading.Thread(target=watch)
            watcher.start()
            try:
                session.run(["xdotool", "mousemove", "95", "20", "mousedown", "1"])
                for step in range(100):
                    session.run(["xdotool", "mousemove", str(95 + 8 * step), "20"])
                session.run(["xdotool", "mouseup", "1"])
            finally:
                done.set()
                watcher.join()
            self.assertGreater(len(grabs), 10)
            self.assertEqual(max(grabs), 0, grabs)

    def test_a_corner_drag_keeps_the_grabbed_point_under_the_pointer(self):
        with Session() as session:
            _, ruler = self.start(session, 200, 200, 300, 200)
            x, y = self.geometry(session, ruler)[:2]
            # Slowly, a pixel at a time past the drag threshold, then a quick jump.
            steps = [("mousemove", x + 20, y + 20), ("mousedown", 1)]
            steps += [("mousemove", x + 20 + k, y + 20) for k in range(1, 8)]
            steps += [("mousemove", x + 20 + 47, y + 20 + 33)]
            session.mouse(*steps)
            session.wait_for(lambda: self.geometry(session, ruler)[:2] == (x + 47, y + 33),
                             "the ruler under the pointer")
            session.mouse(("mouseup", 1))
            session.settle(0.5)
            self.assertEqual(self.geometry(session, ruler)[:2], (x + 47, y + 33))


if __name__ == "__main__":
    unittest.main()
