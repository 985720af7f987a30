# SPDX-License-Identifier: MIT
"""The Debian package on the real system: built by tools/package, installed
with dpkg, used by an unprivileged user as an installed kolvi, and removed
without a trace. Needs root (as CI has); leaves the machine as it found it."""

import os
import subprocess
import unittest

from kolvi_session import Session

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def installed(package):
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                            capture_output=True, text=True).stdout
    return status.startswith("install ok installed")


@unittest.skipUnless(os.geteuid() == 0, "installs a package: needs root")
@unittest.skipIf(installed("kolvi"), "a kolvi package is installed here already")
class PackageTest(unittest.TestCase):
    def test_installs_runs_as_a_user_and_removes_cleanly(self):
        package = subprocess.run(["bash", os.path.join(ROOT, "tools", "package")], check=True,
                                 capture_output=True, text=True).stdout.strip().splitlines()[-1]
        self.assertRegex(os.path.basename(package), r"^kolvi_3\.0_[a-z0-9]+\.deb$")
        subprocess.run(["dpkg", "-i", package], check=True, capture_output=True)
        try:
            files = subprocess.run(["dpkg", "-L", "kolvi"], check=True, capture_output=True,
                                   text=True).stdout.split()
            self.use_as_a_user()
        finally:
            subprocess.run(["dpkg", "-r", "kolvi"], check=True, capture_output=True)
        self.assertFalse(installed("kolvi"))
        left = [f for f in files if os.path.isfile(f) or os.path.islink(f)]
        self.assertEqual(left, [], "every file the package put down is gone")

    def use_as_a_user(self):
        man = subprocess.run(["man", "-w", "kolvi"], capture_output=True, text=True).stdout
        self.assertEqual(man.strip(), "/usr/share/man/man1/kolvi.1.gz")
        with open("/usr/share/applications/io.github.kolvi.Kolvi.desktop") as entry:
            command = next(line.split("=", 1)[1].split() for line in entry
                           if line.startswith("Exec="))
        with Session() as session:
            for folder in (session.root, session.home):
                os.chmod(folder, 0o777)
            os.chown(session.runtime, 65534, 65534)
            user = {"PATH": "/usr/bin:/bin"}
            process = session.start_kolvi(*command[1:], program=command[0], wrapper=NOBODY,
                                          env=user)
            window = session.main_window()
            session.key(window, "F2")  # web-safe colours
            session.key(window, "alt+F4")
            self.assertEqual(process.wait(timeout=30), 0, session.log_of(process))
            settings = os.path.join(session.home, ".config", "kolvi", "kolvi.ini")
            with open(settings, "rb") as file:
                self.assertIn(b"Mode=1\r\n", file.read())
            self.assertEqual(os.stat(settings).st_uid, 65534, "the user's own file")
            self.assertFalse(os.path.exists("/usr/bin/kolvi.ini"))


if __name__ == "__main__":
    unittest.main()
